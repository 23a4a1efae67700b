// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "ibanrules.h"

#include "bankdata.h"
#include "ibanrules_internal.h"
#include "ruletables.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ibanrules
{

namespace
{

using Account = std::array<char, 10>;
using BankCode = std::array<char, 8>;

template <std::size_t N> std::string_view view(const std::array<char, N> &digits) { return { digits.data(), N }; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Copies "text" into "field", after as many zeros as make up its width; returns false, leaving
// "field" undefined, when "text" is empty, longer than "field" or holds anything but digits.
template <std::size_t N> bool readDigits(std::string_view text, std::array<char, N> &field)
{
    if (text.empty() || text.size() > N || !std::all_of(text.begin(), text.end(), isDigit))
        return false;
    field.fill('0');
    std::copy(text.begin(), text.end(), field.end() - text.size());
    return true;
}

// Digit "position" (1 for the leftmost, 10 for the rightmost) of a padded account number.
int digitAt(const Account &account, int position) { return account[position - 1] - '0'; }

// The count of digits without the leading zeros.
int significantLength(const Account &account)
{
    const auto first = std::find_if(account.begin(), account.end(), [](char c) { return c != '0'; });
    return int(account.end() - first);
}

// The number that "digits" stand for, as the rules' tables key it.
template <std::size_t N> std::uint64_t valueOf(const std::array<char, N> &digits)
{
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value * 10 + std::uint64_t(c - '0');
    return value;
}

bool inRange(std::uint64_t value, std::uint64_t first, std::uint64_t last) { return value >= first && value <= last; }

// "digits" (1 to 10 of them) padded on the left with zeros.
Account padded(std::string_view digits)
{
    Account account;
    readDigits(digits, account);
    return account;
}

// The significant digits followed by "count" zeros (their length and "count" together at most 10):
// the sub-account number that customers leave out.
Account withZerosAppended(const Account &account, int count)
{
    const int length = significantLength(account);
    Account result;
    result.fill('0');
    std::copy(account.end() - length, account.end(), result.end() - length - count);
    return result;
}

void setBankCode(Outcome &outcome, std::string_view code) { std::copy(code.begin(), code.end(), outcome.bankCode.begin()); }

void refuse(Outcome &outcome, Refusal refusal)
{
    outcome.formed = false;
    outcome.refusal = refusal;
}

// Replaces the account number (and, where the table says so, the bank code) when "table" lists it
// for the entered bank code "bankCode"; returns whether it did.
bool replaceSpecialAccount(Outcome &outcome, std::span<const tables::SpecialAccount> table, const BankCode &bankCode)
{
    if (table.empty())
        return false;
    // A table lists a bank code in every row or in none; its rows are in the order of bank code,
    // then account number, which the pair of both compares as it stands.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    const auto keyOf = [](const tables::SpecialAccount &e) { return Key { e.bankCode, e.account }; };
    const Key key { table.front().bankCode != 0 ? valueOf(bankCode) : 0, valueOf(outcome.accountNumber) };
    const auto entry = std::lower_bound(table.begin(), table.end(), key, [&](const tables::SpecialAccount &e, const Key &k) { return keyOf(e) < k; });
    if (entry == table.end() || keyOf(*entry) != key)
        return false;
    std::copy(entry->newAccount.begin(), entry->newAccount.end(), outcome.accountNumber.begin());
    if (!entry->newBankCode.empty()) {
        // The new number is an account of the new bank and is checked by that bank's method.
        setBankCode(outcome, entry->newBankCode);
        std::copy(entry->newBankCode.begin(), entry->newBankCode.end(), outcome.checkBankCode.begin());
    }
    return true;
}

// Whether a Commerzbank account number lacks its sub-account number "00", decided by the bank
// code's check-digit method "checkMethod".
bool lacksSubAccount(const Account &account, std::string_view checkMethod)
{
    const int length = significantLength(account);
    if (checkMethod == "13")
        return length == 6 || length == 7;
    if (checkMethod == "76")
        return length == 5 || length == 6 || ((length == 7 || length == 8) && !internal::passesMethod76Core(account));
    return false;
}

// Commerzbank (0005): special accounts, the sub-account number "00" restored, and a range refused
// for some former Dresdner Bank codes.
void applyCommerzbank(Outcome &outcome, const BankCode &bankCode, std::string_view checkMethod)
{
    if (!replaceSpecialAccount(outcome, tables::rule0005SpecialAccounts, bankCode) && lacksSubAccount(outcome.accountNumber, checkMethod))
        outcome.accountNumber = withZerosAppended(outcome.accountNumber, 2);
    const auto &excluded = tables::rule0005ExcludedBankCodes;
    // The range first: it rules out nearly every account without a search of the bank codes.
    if (inRange(valueOf(outcome.accountNumber), 998000000, 999499999) && std::binary_search(excluded.begin(), excluded.end(), valueOf(bankCode)))
        refuse(outcome, Refusal::AccountRefused);
}

// Deutsche Bank (0020): a seven-digit base number and a two-digit sub-account number, which
// customers often leave out; what cannot be completed to a valid number has no IBAN.
void applyDeutscheBank(Outcome &outcome, const BankCode &bankCode)
{
    if (view(bankCode) == "50070010" && view(outcome.accountNumber) == "0000009999") {
        outcome.accountNumber = padded("92777202");
        return;
    }
    const int length = significantLength(outcome.accountNumber);
    if (length <= 4 || length == 10)
        return refuse(outcome, Refusal::AccountLength);
    if (length == 5 || length == 6) {
        outcome.accountNumber = withZerosAppended(outcome.accountNumber, 2);
    } else if (length == 7) {
        const Account completed = withZerosAppended(outcome.accountNumber, 2);
        if (internal::passesMethod63Core(completed))
            outcome.accountNumber = completed;
    }
    if (!internal::passesMethod63Core(outcome.accountNumber))
        refuse(outcome, Refusal::AccountCheckFails);
}

// HypoVereinsbank (0032, 0033, 0034, 0035): the first three digits of a ten-digit number name the
// former branch's bank code.
void applyHypoVereinsbank(Outcome &outcome, bool refusesRange, std::span<const tables::SpecialAccount> specialAccounts)
{
    if (refusesRange && inRange(valueOf(outcome.accountNumber), 800000000, 899999999))
        return refuse(outcome, Refusal::AccountRefused);
    const int prefix = int(valueOf(outcome.accountNumber) / 10000000);
    const auto &prefixes = tables::rule0032PrefixBankCodes;
    const auto entry = std::lower_bound(prefixes.begin(), prefixes.end(), prefix, [](const tables::PrefixBankCode &e, int p) { return e.prefix < p; });
    if (entry != prefixes.end() && entry->prefix == prefix)
        setBankCode(outcome, entry->bankCode);
    replaceSpecialAccount(outcome, specialAccounts, {}); // tables for every bank code
}

// Hamburg Commercial Bank (0036): one bank code, and only the account ranges it uses.
void applyHamburgCommercialBank(Outcome &outcome)
{
    struct Range {
        std::uint64_t first;
        std::uint64_t last;
    };
    static constexpr Range kept[] = {
        { 30000000, 59999999 },
        { 100000000, 899999999 },
        { 1000000000, 1999999999 },
        { 3000000000, 7099999999 },
        { 8500000000, 8599999999 },
        { 9000000000, 9999999999 },
    };
    setBankCode(outcome, "21050000");
    const std::uint64_t value = valueOf(outcome.accountNumber);
    if (inRange(value, 100000, 899999))
        outcome.accountNumber = withZerosAppended(outcome.accountNumber, 3);
    else if (std::none_of(std::begin(kept), std::end(kept), [value](const Range &r) { return inRange(value, r.first, r.last); }))
        refuse(outcome, Refusal::AccountRefused);
}

// Deutsche Bundesbank (0042): IBANs only for certain accounts.
void applyBundesbank(Outcome &outcome)
{
    const Account &account = outcome.accountNumber;
    const std::uint64_t value = valueOf(account);
    const int length = significantLength(account);
    if (inRange(value, 50462000, 50463999) || inRange(value, 50469000, 50469999))
        return;
    // Digits 4 to 10 of a ten-digit number.
    if (length == 10 && inRange(value % 10000000, 4400001, 4499999))
        return;
    // An eight-digit number starts at position 3: its fourth digit is at 6, its fifth at 7.
    if (length == 8 && digitAt(account, 6) == 0 && digitAt(account, 7) != 0)
        return;
    refuse(outcome, Refusal::AccountRefused);
}

// Société Générale (0029): "abc0efghij" becomes "0abcefghij".
void applySocieteGenerale(Outcome &outcome)
{
    Account &account = outcome.accountNumber;
    if (significantLength(account) == 10 && digitAt(account, 4) == 0) {
        std::copy_backward(account.begin(), account.begin() + 3, account.begin() + 4);
        account[0] = '0';
    }
}

bool isListed(std::span<const std::uint64_t> accounts, const Account &account)
{
    return std::binary_search(accounts.begin(), accounts.end(), valueOf(account));
}

// Applies rule "rule" to the outcome of "bankCode" (whose check-digit method is "checkMethod");
// returns false, changing nothing, when the program does not know the rule.
bool applyRule(int rule, Outcome &outcome, const BankCode &bankCode, std::string_view checkMethod)
{
    switch (rule) {
    case 0:
    case 4901: // about check digits only
        break;
    case 100:
        refuse(outcome, Refusal::NoIbanForBank);
        break;
    case 400:
        replaceSpecialAccount(outcome, tables::rule0004SpecialAccounts, bankCode);
        break;
    case 500:
    case 503:
        applyCommerzbank(outcome, bankCode, checkMethod);
        break;
    case 600:
        replaceSpecialAccount(outcome, tables::rule0006SpecialAccounts, bankCode);
        break;
    case 700:
        replaceSpecialAccount(outcome, tables::rule0007SpecialAccounts, bankCode);
        break;
    case 1001:
        if (view(bankCode) == "50050222")
            setBankCode(outcome, "50050201");
        replaceSpecialAccount(outcome, tables::rule0010SpecialAccounts, bankCode);
        break;
    case 1100:
        replaceSpecialAccount(outcome, tables::rule0011SpecialAccounts, bankCode);
        break;
    case 1501:
        replaceSpecialAccount(outcome, tables::rule0015SpecialAccounts, bankCode);
        break;
    case 1600:
        replaceSpecialAccount(outcome, tables::rule0016SpecialAccounts, bankCode);
        break;
    case 1700:
        replaceSpecialAccount(outcome, tables::rule0017SpecialAccounts, bankCode);
        break;
    case 1800:
        replaceSpecialAccount(outcome, tables::rule0018SpecialAccounts, bankCode);
        break;
    case 2002:
        applyDeutscheBank(outcome, bankCode);
        break;
    case 2200:
        replaceSpecialAccount(outcome, tables::rule0022SpecialAccounts, bankCode);
        break;
    case 2300:
        replaceSpecialAccount(outcome, tables::rule0023SpecialAccounts, bankCode);
        break;
    case 2400:
        replaceSpecialAccount(outcome, tables::rule0024SpecialAccounts, bankCode);
        break;
    case 2600:
        outcome.validDespiteCheck = isListed(tables::rule0026ValidAccounts, outcome.accountNumber);
        break;
    case 2700:
        outcome.validDespiteCheck = isListed(tables::rule0027ValidAccounts, outcome.accountNumber);
        break;
    case 2900:
        applySocieteGenerale(outcome);
        break;
    case 3200:
        applyHypoVereinsbank(outcome, true, {});
        break;
    case 3301:
        applyHypoVereinsbank(outcome, false, tables::rule0033SpecialAccounts);
        break;
    case 3400:
        applyHypoVereinsbank(outcome, true, tables::rule0034SpecialAccounts);
        break;
    case 3501:
        applyHypoVereinsbank(outcome, true, tables::rule0035SpecialAccounts);
        break;
    case 3600:
        applyHamburgCommercialBank(outcome);
        break;
    case 4100: // Bausparkasse Schwäbisch Hall: one account for all
        setBankCode(outcome, "50060400");
        outcome.accountNumber = padded("11404");
        break;
    case 4201:
        applyBundesbank(outcome);
        break;
    case 4400:
        replaceSpecialAccount(outcome, tables::rule0044SpecialAccounts, bankCode);
        break;
    case 4700: // Openbank: eight digits lack their two last ones
        if (significantLength(outcome.accountNumber) == 8)
            outcome.accountNumber = withZerosAppended(outcome.accountNumber, 2);
        break;
    case 5100:
        replaceSpecialAccount(outcome, tables::rule0051SpecialAccounts, bankCode);
        break;
    case 5300:
        replaceSpecialAccount(outcome, tables::rule0053SpecialAccounts, bankCode);
        break;
    default: {
        // The rules that put one bank code in place of every entered one.
        const auto &replacements = tables::bankCodeReplacements;
        const auto entry
            = std::lower_bound(replacements.begin(), replacements.end(), rule, [](const tables::BankCodeReplacement &e, int r) { return e.rule < r; });
        if (entry == replacements.end() || entry->rule != rule)
            return false;
        setBankCode(outcome, entry->bankCode);
    }
    }
    return true;
}

} // namespace

namespace internal
{

bool passesMethod76Core(const std::array<char, 10> &account)
{
    const int type = digitAt(account, 1);
    if (type != 0 && type != 4 && type != 6 && type != 7 && type != 8 && type != 9)
        return false;
    int sum = 0;
    for (int position = 2; position <= 7; ++position)
        sum += (9 - position) * digitAt(account, position); // weights 7, 6, 5, 4, 3, 2
    return sum % 11 == digitAt(account, 8); // a remainder of 10 never matches a digit
}

bool passesMethod63Core(const std::array<char, 10> &account)
{
    if (digitAt(account, 1) != 0)
        return false;
    int sum = 0;
    for (int position = 2; position <= 7; ++position) {
        const int product = digitAt(account, position) * (position % 2 == 0 ? 1 : 2); // 2, 1, 2, 1, 2, 1 from the right
        sum += product / 10 + product % 10;
    }
    return (10 - sum % 10) % 10 == digitAt(account, 8);
}

} // namespace internal

Outcome apply(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::optional<int> forcedRule)
{
    return apply(table.find(bankCode), bankCode, accountNumber, forcedRule);
}

Outcome apply(const bankdata::Bank *bank, std::string_view bankCode, std::string_view accountNumber, std::optional<int> forcedRule)
{
    Outcome outcome;
    if (bankCode.size() != 8 || !readDigits(bankCode, outcome.bankCode) || !readDigits(accountNumber, outcome.accountNumber)) {
        outcome.bankCode = {};
        outcome.accountNumber = {};
        refuse(outcome, Refusal::BadInput);
        return outcome;
    }
    outcome.checkBankCode = outcome.bankCode;

    const int rule = forcedRule ? *forcedRule : bank ? bank->ibanRule : -1;
    if (rule < 0) {
        outcome.status = RuleStatus::NoRuleInData;
        return outcome;
    }
    outcome.rule = rule;
    const BankCode enteredBankCode = outcome.bankCode;
    const Account entered = outcome.accountNumber;
    if (!applyRule(rule, outcome, enteredBankCode, bank ? bank->checkMethod : std::string_view {})) {
        outcome.status = RuleStatus::UnknownRule;
        return outcome;
    }
    outcome.changed = outcome.formed && (outcome.bankCode != enteredBankCode || outcome.accountNumber != entered);
    return outcome;
}

} // namespace ibanrules
