// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "ibanrules.h"

#include "asciitext.h"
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

// Copies "text" into "field", after as many zeros as make up its width; returns false, leaving
// "field" undefined, when "text" is empty, longer than "field" or holds anything but digits.
template <std::size_t N> bool readDigits(std::string_view text, std::array<char, N> &field)
{
    if (text.empty() || text.size() > N || !text::allDigits(text))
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

// Commerzbank (0005): the sub-account number "00" restored unless the account was a special one,
// and a range refused for some former Dresdner Bank codes.
void applyCommerzbank(Outcome &outcome, const BankCode &bankCode, std::string_view checkMethod, bool special)
{
    if (!special && lacksSubAccount(outcome.accountNumber, checkMethod))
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

// HypoVereinsbank (0032, 0033, 0034, 0035): the first three digits of the entered ten-digit number
// "entered" name the former branch's bank code.
void applyHypoVereinsbank(Outcome &outcome, const Account &entered, bool refusesRange)
{
    if (refusesRange && inRange(valueOf(entered), 800000000, 899999999))
        return refuse(outcome, Refusal::AccountRefused);
    const int prefix = int(valueOf(entered) / 10000000);
    const auto &prefixes = tables::rule0032PrefixBankCodes;
    const auto entry = std::lower_bound(prefixes.begin(), prefixes.end(), prefix, [](const tables::PrefixBankCode &e, int p) { return e.prefix < p; });
    if (entry != prefixes.end() && entry->prefix == prefix)
        setBankCode(outcome, entry->bankCode);
}

// Hamburg Commercial Bank (0036): only the account ranges it uses.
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

// Applies "rule" to the outcome of "bankCode" (whose check-digit method is "checkMethod"): first its
// special accounts and its bank code, then what it does beyond its tables.
void applyRule(const internal::Rule &rule, Outcome &outcome, const BankCode &bankCode, std::string_view checkMethod)
{
    using internal::Action;
    const Account entered = outcome.accountNumber;
    const bool special = replaceSpecialAccount(outcome, rule.specialAccounts, bankCode);
    if (!rule.validAccounts.empty())
        outcome.validDespiteCheck = isListed(rule.validAccounts, outcome.accountNumber);
    if (!rule.bankCode.empty() && (rule.replacedBankCode.empty() || view(bankCode) == rule.replacedBankCode))
        setBankCode(outcome, rule.bankCode);
    switch (rule.action) {
    case Action::None:
        break;
    case Action::NoIban:
        refuse(outcome, Refusal::NoIbanForBank);
        break;
    case Action::Commerzbank:
        applyCommerzbank(outcome, bankCode, checkMethod, special);
        break;
    case Action::DeutscheBank:
        applyDeutscheBank(outcome, bankCode);
        break;
    case Action::SocieteGenerale:
        applySocieteGenerale(outcome);
        break;
    case Action::HypoVereinsbank:
    case Action::HypoVereinsbankRefusingRange:
        applyHypoVereinsbank(outcome, entered, rule.action == Action::HypoVereinsbankRefusingRange);
        break;
    case Action::HamburgCommercialBank:
        applyHamburgCommercialBank(outcome);
        break;
    case Action::OneAccount: // Bausparkasse Schwäbisch Hall
        outcome.accountNumber = padded("11404");
        break;
    case Action::Bundesbank:
        applyBundesbank(outcome);
        break;
    case Action::Openbank:
        if (significantLength(outcome.accountNumber) == 8)
            outcome.accountNumber = withZerosAppended(outcome.accountNumber, 2);
        break;
    }
}

} // namespace

namespace internal
{

std::optional<Rule> findRule(int number)
{
    // By number; the rules that only put one bank code in place of every entered one are data
    // (tables::bankCodeReplacements) and looked up after these.
    static const Rule rules[] = {
        { 0 },
        { 100, Action::NoIban },
        { 400, Action::None, tables::rule0004SpecialAccounts },
        { 500, Action::Commerzbank, tables::rule0005SpecialAccounts },
        { 503, Action::Commerzbank, tables::rule0005SpecialAccounts },
        { 600, Action::None, tables::rule0006SpecialAccounts },
        { 700, Action::None, tables::rule0007SpecialAccounts },
        { 1001, Action::None, tables::rule0010SpecialAccounts, {}, "50050201", "50050222" },
        { 1100, Action::None, tables::rule0011SpecialAccounts },
        { 1501, Action::None, tables::rule0015SpecialAccounts },
        { 1600, Action::None, tables::rule0016SpecialAccounts },
        { 1700, Action::None, tables::rule0017SpecialAccounts },
        { 1800, Action::None, tables::rule0018SpecialAccounts },
        { 2002, Action::DeutscheBank },
        { 2200, Action::None, tables::rule0022SpecialAccounts },
        { 2300, Action::None, tables::rule0023SpecialAccounts },
        { 2400, Action::None, tables::rule0024SpecialAccounts },
        { 2600, Action::None, {}, tables::rule0026ValidAccounts },
        { 2700, Action::None, {}, tables::rule0027ValidAccounts },
        { 2900, Action::SocieteGenerale },
        { 3200, Action::HypoVereinsbankRefusingRange },
        { 3301, Action::HypoVereinsbank, tables::rule0033SpecialAccounts },
        { 3400, Action::HypoVereinsbankRefusingRange, tables::rule0034SpecialAccounts },
        { 3501, Action::HypoVereinsbankRefusingRange, tables::rule0035SpecialAccounts },
        { 3600, Action::HamburgCommercialBank, {}, {}, "21050000" },
        { 4100, Action::OneAccount, {}, {}, "50060400" },
        { 4201, Action::Bundesbank },
        { 4400, Action::None, tables::rule0044SpecialAccounts },
        { 4700, Action::Openbank },
        { 4901 }, // about check digits only
        { 5100, Action::None, tables::rule0051SpecialAccounts },
        { 5300, Action::None, tables::rule0053SpecialAccounts },
    };
    const auto byNumber = [](const Rule &rule, int n) { return rule.number < n; };
    if (const auto found = std::lower_bound(std::begin(rules), std::end(rules), number, byNumber); found != std::end(rules) && found->number == number)
        return *found;
    const auto &replacements = tables::bankCodeReplacements;
    const auto replacement
        = std::lower_bound(replacements.begin(), replacements.end(), number, [](const tables::BankCodeReplacement &e, int n) { return e.rule < n; });
    if (replacement != replacements.end() && replacement->rule == number)
        return Rule { number, Action::None, {}, {}, replacement->bankCode };
    return std::nullopt;
}

NewBankCode Rule::newBankCode() const
{
    if (action == Action::HypoVereinsbank || action == Action::HypoVereinsbankRefusingRange)
        return NewBankCode::ByAccountPrefix;
    if (bankCode.empty())
        return NewBankCode::None;
    return replacedBankCode.empty() ? NewBankCode::SameForAll : NewBankCode::ForOneBankCode;
}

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
    const std::optional<internal::Rule> known = internal::findRule(rule);
    if (!known) {
        outcome.status = RuleStatus::UnknownRule;
        return outcome;
    }
    applyRule(*known, outcome, enteredBankCode, bank ? bank->checkMethod : std::string_view {});
    outcome.changed = outcome.formed && (outcome.bankCode != enteredBankCode || outcome.accountNumber != entered);
    return outcome;
}

} // namespace ibanrules
