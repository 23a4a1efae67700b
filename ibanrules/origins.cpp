// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "origins.h"

#include "bankdata.h"
#include "ibanrules.h"
#include "ruletables.h"

#include <algorithm>
#include <span>
#include <vector>

namespace ibanrules
{

namespace
{

using Account = std::array<char, 10>;

template <std::size_t N> std::string_view view(const std::array<char, N> &digits) { return { digits.data(), N }; }

// The rules that may put another bank code than the entered one into the IBAN, besides those of
// tables::bankCodeReplacements: rule 0010 (50050222 becomes 50050201), the HypoVereinsbank's
// prefixes (0032 to 0035), rule 0036 (one bank code) and rule 0041 (one account for all). Rule
// 0053's replacements need no search: 60050101's own rule keeps them.
constexpr int kBankCodeRules[] = { 1001, 3200, 3301, 3400, 3501, 3600, 4100 };

// The HypoVereinsbank's rules, whose bank code follows the account number's first three digits.
constexpr int kPrefixRules[] = { 3200, 3301, 3400, 3501 };

// The rule whose outcome depends on the entered bank code beyond keeping it (50050222 becomes
// 50050201, which stays): each of its banks is tried, not one for all.
constexpr int kRuleByBankCode = 1001;

bool mayChangeBankCode(int rule)
{
    const auto &replacements = tables::bankCodeReplacements;
    return std::find(std::begin(kBankCodeRules), std::end(kBankCodeRules), rule) != std::end(kBankCodeRules)
        || std::any_of(replacements.begin(), replacements.end(), [rule](const tables::BankCodeReplacement &r) { return r.rule == rule; });
}

// "account" without its last two digits, which must be zeros, padded again; std::nullopt when
// they are not zeros or nothing else is left.
std::optional<Account> withoutTwoZeros(const Account &account)
{
    if (account[8] != '0' || account[9] != '0')
        return std::nullopt;
    Account shorter = { '0', '0', account[0], account[1], account[2], account[3], account[4], account[5], account[6], account[7] };
    if (std::all_of(shorter.begin(), shorter.end(), [](char c) { return c == '0'; }))
        return std::nullopt;
    return shorter;
}

} // namespace

Origins::Origins(const bankdata::Table &table)
    : m_table(table)
{
    std::vector<int> seenRules;
    for (const bankdata::Bank &bank : table.banks()) {
        const int rule = bank.ibanRule;
        if (!mayChangeBankCode(rule))
            continue;
        // Most such rules put one bank code in place of any entered one: one bank tells for all.
        if (rule != kRuleByBankCode && std::find(seenRules.begin(), seenRules.end(), rule) != seenRules.end())
            continue;
        seenRules.push_back(rule);
        Candidate candidate;
        std::copy(bank.code.begin(), bank.code.end(), candidate.bankCode.begin());
        candidate.byPrefix = std::find(std::begin(kPrefixRules), std::end(kPrefixRules), rule) != std::end(kPrefixRules);
        if (!candidate.byPrefix) {
            const Outcome outcome = apply(&bank, bank.code, "1");
            candidate.target = outcome.bankCode;
        }
        m_candidates.push_back(candidate);
    }
}

std::optional<Origin> Origins::find(std::string_view bankCode, std::string_view accountNumber) const
{
    if (bankCode.size() != 8 || accountNumber.size() != 10)
        return std::nullopt;
    if (auto origin = tryBankCode(bankCode, bankCode, accountNumber))
        return origin;
    for (const Candidate &candidate : m_candidates) {
        const std::string_view code = view(candidate.bankCode);
        if (code == bankCode || (!candidate.byPrefix && view(candidate.target) != bankCode))
            continue;
        if (auto origin = tryBankCode(code, bankCode, accountNumber))
            return origin;
    }
    return std::nullopt;
}

std::optional<Origin> Origins::tryBankCode(std::string_view entered, std::string_view bankCode, std::string_view accountNumber) const
{
    Account given;
    std::copy(accountNumber.begin(), accountNumber.end(), given.begin());
    if (auto origin = tryPair(entered, given, bankCode, accountNumber))
        return origin;
    // A sub-account number "00" appended (rules 0005 and 0020): what that gave may, fed back, get it
    // once more or be refused.
    if (const auto shorter = withoutTwoZeros(given))
        return tryPair(entered, *shorter, bankCode, accountNumber);
    return std::nullopt;
}

std::optional<Origin> Origins::tryPair(
    std::string_view entered, const std::array<char, 10> &account, std::string_view bankCode, std::string_view accountNumber) const
{
    const Outcome outcome = apply(m_table, entered, view(account));
    if (!outcome.formed || view(outcome.bankCode) != bankCode || view(outcome.accountNumber) != accountNumber)
        return std::nullopt;
    Origin origin;
    std::copy(entered.begin(), entered.end(), origin.bankCode.begin());
    origin.accountNumber = account;
    return origin;
}

} // namespace ibanrules
