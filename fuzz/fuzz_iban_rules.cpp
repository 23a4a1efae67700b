// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any bank code and account number through the IBAN rules: the bank codes of the built-in table
// (picked by index) or any bytes, the account number as any bytes or as digits, with the bank's own
// rule or one forced onto it. Whatever goes in, every IBAN formed is a German IBAN with valid check
// digits whose bank code is in the data.
#include "bankdata.h"
#include "fuzz_input.h"
#include "iban.h"
#include "ibanrules.h"

#include <algorithm>
#include <optional>
#include <string>

namespace
{

bool isDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Up to "length" decimal digits, one for every byte: a digit stays itself (so seeds can be written
// as text), any other byte becomes some digit.
std::string digits(FuzzInput &input, std::size_t length)
{
    std::string text;
    while (length-- > 0 && input.remaining() > 0) {
        const int b = input.byte();
        text += char('0' + (b >= '0' && b <= '9' ? b - '0' : b % 10));
    }
    return text;
}

int twoBytes(FuzzInput &input)
{
    const int low = input.byte();
    return low | (input.byte() << 8);
}

// The remainder modulo 97 of an IBAN rearranged as ISO 13616 says: BBAN, country code as digits, check digits.
int ibanRemainder(const std::string &iban)
{
    const std::string rearranged = iban.substr(4) + "1314" + iban.substr(2, 2);
    int remainder = 0;
    for (const char d : rearranged)
        remainder = (remainder * 10 + d - '0') % 97;
    return remainder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const bankdata::Table &table = bankdata::Table::builtIn();
    const auto banks = table.banks();
    FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();

    std::string bankCode;
    if (mode & 1)
        bankCode = std::string(banks[std::size_t(twoBytes(input)) % banks.size()].code);
    else if (mode & 2)
        bankCode = digits(input, input.byte() % 12);
    else
        bankCode = input.text8(input.byte() % 12);
    const std::string account = mode & 4 ? digits(input, input.byte() % 13) : input.text8(input.byte() % 13);
    std::optional<int> forcedRule;
    if (mode & 8)
        forcedRule = banks[std::size_t(twoBytes(input)) % banks.size()].ibanRule; // a rule the data knows (or -1)
    else if (mode & 16)
        forcedRule = twoBytes(input) - 1000;

    const ibanrules::Outcome outcome = ibanrules::apply(table, bankCode, account, forcedRule);

    const bool goodInput = bankCode.size() == 8 && isDigits(bankCode) && !account.empty() && account.size() <= 10 && isDigits(account);
    FUZZ_CHECK((outcome.refusal == ibanrules::Refusal::BadInput) == !goodInput);
    FUZZ_CHECK(outcome.formed == (outcome.refusal == ibanrules::Refusal::None));
    if (!outcome.formed)
        return 0;

    const std::string ibanBankCode(outcome.bankCode.data(), outcome.bankCode.size());
    const std::string ibanAccount(outcome.accountNumber.data(), outcome.accountNumber.size());
    FUZZ_CHECK(isDigits(ibanBankCode) && isDigits(ibanAccount));
    const iban::Iban22 computed = iban::compute22("DE", ibanBankCode, ibanAccount);
    const std::string iban(computed.electronic.data(), computed.electronic.size());
    FUZZ_CHECK(iban.size() == 22);
    FUZZ_CHECK(iban.compare(0, 2, "DE") == 0);
    FUZZ_CHECK(isDigits(iban.substr(2)));
    FUZZ_CHECK(ibanRemainder(iban) == 1);
    FUZZ_CHECK(iban.substr(4, 8) == ibanBankCode && iban.substr(12) == ibanAccount);
    // A rule leads only to bank codes of the data; an unknown entered bank code can only stay.
    const bool enteredKnown = table.find(bankCode) != nullptr;
    FUZZ_CHECK(table.find(ibanBankCode) != nullptr || (!enteredKnown && ibanBankCode == bankCode));

    // Without a rule that applied, the IBAN is the plain one.
    if (outcome.status != ibanrules::RuleStatus::Known)
        FUZZ_CHECK(!outcome.changed && ibanBankCode == bankCode && std::stoull(ibanAccount) == std::stoull(account));
    return 0;
}
