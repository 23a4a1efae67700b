// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "origins.h"

#include "bankdata.h"
#include "ibanrules.h"
#include "ibanrules_internal.h"

#include <algorithm>
#include <span>
#include <vector>

namespace ibanrules
{

namespace
{

using Account = std::array<char, 10>;

// Searches backwards from an IBAN's bank code and account number to an entered pair that apply
// turns into exactly them. The constructor makes one pass over the bank table and records a
// Candidate for each bank whose rule substitutes a bank code, with a target learned by applying
// that rule once. Rules other than ForOneBankCode are recorded only for their first bank. find
// tries the given bank code, then matching candidates, each through tryBankCode, which tries the
// account as given and then without a trailing "00"; tryPair accepts only an exact round trip
// through apply.
template <std::size_t N> std::string_view view(const std::array<char, N> &digits) { return { digits.data(), N }; }

// "account" without its last two digits, which must be zeros, padded again; std::nullopt when
// they are not zeros or nothing else is left.
std::optional<Account> withoutTwoZeros(const Account &account)
{
    // Only a trailing "00" can have been appended, so any other ending means the number was not
    // lengthened.
    if (account[8] != '0' || account[9] != '0')
        return std::nullopt;
    // Shifts the first eight digits right by two and restores the padding, so 0005600200 becomes
    // 0000056002.
    Account shorter = { '0', '0', account[0], account[1], account[2], account[3], account[4], account[5], account[6], account[7] };
    if (std::all_of(shorter.begin(), shorter.end(), [](char c) { return c == '0'; }))
        return std::nullopt;
    return shorter;
}

} // namespace

Origins::Origins(const bankdata::Table &table)
    : m_table(table)
{
    using internal::NewBankCode;
    std::vector<int> seenRules;
    for (const bankdata::Bank &bank : table.banks()) {
        const int rule = bank.ibanRule;
        const std::optional<internal::Rule> known = internal::findRule(rule);
        // A rule number that findRule does not know counts as keeping the bank code.
        const NewBankCode newBankCode = known ? known->newBankCode() : NewBankCode::None;
        if (newBankCode == NewBankCode::None)
            continue;
        // Most such rules put one bank code in place of any entered one: one bank tells for all.
        if (newBankCode != NewBankCode::ForOneBankCode && std::find(seenRules.begin(), seenRules.end(), rule) != seenRules.end())
            continue;
        seenRules.push_back(rule);
        Candidate candidate;
        std::copy(bank.code.begin(), bank.code.end(), candidate.bankCode.begin());
        candidate.byPrefix = newBankCode == NewBankCode::ByAccountPrefix;
        if (!candidate.byPrefix) {
            // Account "1" serves as a probe: for these rules the new bank code is the same for
            // every account, so one apply per bank gives the target.
            const Outcome outcome = apply(&bank, bank.code, "1");
            candidate.target = outcome.bankCode;
        }
        m_candidates.push_back(candidate);
    }
}

std::optional<Origin> Origins::find(std::string_view bankCode, std::string_view accountNumber) const
{
    // Nothing but an IBAN's 8 and 10 characters can be such a pair, so it is refused before any
    // apply.
    if (bankCode.size() != 8 || accountNumber.size() != 10)
        return std::nullopt;
    if (auto origin = tryBankCode(bankCode, bankCode, accountNumber))
        return origin;
    for (const Candidate &candidate : m_candidates) {
        const std::string_view code = view(candidate.bankCode);
        // The given bank code was already tried. A fixed-target candidate can only lead here when
        // its target is the given code, while a prefix candidate's target depends on the account,
        // so it is always tried.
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
    // A refusal or any differing digit rejects the pair.
    if (!outcome.formed || view(outcome.bankCode) != bankCode || view(outcome.accountNumber) != accountNumber)
        return std::nullopt;
    Origin origin;
    std::copy(entered.begin(), entered.end(), origin.bankCode.begin());
    origin.accountNumber = account;
    return origin;
}

} // namespace ibanrules
