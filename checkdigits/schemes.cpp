// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "schemes.h"

#include "asciitext.h"

#include <algorithm>

namespace checkdigits
{

namespace
{

// 10 minus the units digit of "sum", 0 instead of 10.
int tensComplement(int sum) { return (10 - sum % 10) % 10; }

// The digit a modulus-11 rule gives for remainder r of 2 or more; r = 0 and r = 1 are the rules' own.
int elevenComplement(int remainder) { return 11 - remainder; }

} // namespace

bool Account::bankCodeReadable() const
{
    if (bankCode.size() != 8)
        return false;
    for (const char c : bankCode)
        if (!text::isDigit(c))
            return false;
    return true;
}

bool readAccount(std::string_view accountNumber, std::string_view bankCode, Account &account)
{
    const std::size_t count = accountNumber.size();
    if (count == 0 || count > account.digits.size() || !text::allDigits(accountNumber))
        return false;
    // Shorter numbers get their leading zeros.
    account.digits.fill(0);
    const std::size_t first = account.digits.size() - count;
    for (std::size_t i = 0; i < count; ++i)
        account.digits[first + i] = std::uint8_t(accountNumber[i] - '0');
    account.bankCode = bankCode;
    return std::any_of(account.digits.begin(), account.digits.end(), [](std::uint8_t digit) { return digit != 0; });
}

Account shifted(const Account &account, int places)
{
    Account result = account;
    for (int i = 0; i < 10; ++i)
        result.digits[i] = i + places < 10 ? account.digits[i + places] : 0;
    return result;
}

int weightedSum(const Account &account, const Weighted &weighted)
{
    // What each product from 0 to 10 × 9 adds, by comb: a table in place of a division per digit,
    // and a sum over all ten positions, the left-out ones weighted 0, in place of a test per
    // position, as nearly every account of a file is checked by a weighted sum.
    static constexpr auto kAdded = [] {
        std::array<std::array<std::uint8_t, 91>, 3> added {};
        for (int product = 0; product <= 90; ++product) {
            added[int(Comb::Plain)][product] = std::uint8_t(product);
            added[int(Comb::CrossSum)][product] = std::uint8_t(product / 10 + product % 10);
            added[int(Comb::LastDigit)][product] = std::uint8_t(product % 10);
        }
        return added;
    }();
    const std::array<std::uint8_t, 91> &added = kAdded[int(weighted.comb)];
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += added[weighted.weights[i] * account.digits[i]];
    return sum;
}

int expectedDigit(Rule rule, int sum)
{
    const int r = sum % 11;
    switch (rule) {
    case Rule::Mod10:
        return tensComplement(sum);
    case Rule::Mod10Plus7:
        return tensComplement(sum + 7);
    case Rule::Mod11:
        return r <= 1 ? 0 : elevenComplement(r);
    case Rule::Mod11NoOne:
        return r == 1 ? -1 : r == 0 ? 0 : elevenComplement(r);
    case Rule::Mod11NoZeroOne:
        return r <= 1 ? -1 : elevenComplement(r);
    case Rule::Mod11OneIsNine:
        return r == 1 ? 9 : r == 0 ? 0 : elevenComplement(r);
    case Rule::Mod11OneIsOne:
        return r <= 1 ? r : elevenComplement(r);
    case Rule::Mod11ZeroIsOne:
        return r <= 1 ? 1 - r : elevenComplement(r);
    case Rule::Mod11LessOne:
        return sum == 0 ? -1 : tensComplement((sum - 1) % 11);
    case Rule::Mod7:
        return (7 - sum % 7) % 7;
    case Rule::Mod9:
        return (9 - sum % 9) % 9;
    case Rule::Remainder11:
        return r == 10 ? -1 : r;
    case Rule::Remainder10:
        return sum % 10;
    case Rule::DigitRoot:
        return tensComplement(sum == 0 ? 0 : 1 + (sum - 1) % 9);
    }
    return -1;
}

Result compare(const Account &account, int position, int computed)
{
    return computed >= 0 && computed == account.p(position) ? Result::Valid : Result::Invalid;
}

Result checkWeighted(const Account &account, const Weighted &weighted)
{
    // A row that marks no check digit, or several, is compared at p10.
    const int position = weighted.checkPosition > 0 ? weighted.checkPosition : 10;
    return compare(account, position, expectedDigit(weighted.rule, weightedSum(account, weighted)));
}

Result checkTransformed(const Account &account)
{
    // The row of the table that each position uses: p9 the first, p8 the second, and so on, cycling.
    static constexpr std::uint8_t kTable[4][10] = {
        { 0, 1, 5, 9, 3, 7, 4, 8, 2, 6 },
        { 0, 1, 7, 6, 9, 8, 3, 2, 5, 4 },
        { 0, 1, 8, 4, 6, 2, 9, 5, 7, 3 },
        { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 },
    };
    int sum = 0;
    for (int position = 9; position >= 1; --position)
        sum += kTable[(9 - position) % 4][account.p(position)];
    return compare(account, 10, tensComplement(sum));
}

Result checkConstantPrefix(const Account &account, std::string_view constant)
{
    int sum = 0;
    int weight = 2;
    const auto add = [&sum, &weight](int digit) {
        const int product = digit * weight;
        sum += product / 10 + product % 10;
        weight = 3 - weight;
    };
    const int first = 10 - (15 - int(constant.size()));
    for (int position = 9; position >= first; --position)
        add(account.p(position));
    for (std::size_t i = constant.size(); i-- > 0;)
        add(constant[i] - '0');
    return compare(account, 10, tensComplement(sum));
}

void EserNumber::appendSignificant(const Account &account, int first, int last)
{
    while (first < last && account.p(first) == 0)
        ++first;
    // All zeros leave nothing to append.
    if (account.p(first) == 0)
        return;
    for (int position = first; position <= last; ++position)
        append(account.p(position));
}

Result checkEser(const EserNumber &eser)
{
    static constexpr int kWeights[12] = { 2, 4, 8, 5, 10, 9, 7, 3, 6, 1, 2, 4 }; // from the rightmost digit
    // The check digit is the one digit that brings the weighted sum of all digits to 10 modulo 11
    // (none when that would take a 10). No weight is a multiple of 11, so the number is valid
    // exactly when its whole sum is 10 modulo 11, wherever the check digit stands.
    int sum = 0;
    for (int i = 0; i < eser.count; ++i)
        sum += eser.digits[i] * kWeights[eser.count - 1 - i];
    return sum % 11 == 10 ? Result::Valid : Result::Invalid;
}

} // namespace checkdigits
