// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ruletables.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The rules as one table, read both by `apply` and by the search for origins (origins.h), and the
// check-digit tests that two rules rely on, apart from the public header so that the tests can
// reach them. The tests are the rules' own reading of methods 76 and 63, without the general
// methods' retry with "00" appended: deciding that retry is the rules' job.
namespace ibanrules::internal
{

// What a rule does beyond its tables; the rules that are tables alone do nothing more.
enum class Action {
    None,
    NoIban, // the bank forms no IBANs at all
    Commerzbank, // the sub-account number "00" restored, a range refused for some bank codes
    DeutscheBank, // the sub-account number "00" restored, an account failing method 63 refused
    SocieteGenerale, // "abc0efghij" becomes "0abcefghij"
    HypoVereinsbank, // the first three digits of a ten-digit number name the bank code
    HypoVereinsbankRefusingRange, // the same, accounts 800000000 to 899999999 refused
    HamburgCommercialBank, // only the account ranges the bank uses
    OneAccount, // one account for all
    Bundesbank, // IBANs only for certain accounts
    Openbank, // eight digits lack their two last ones
};

// How a rule may put another bank code than the entered one into the IBAN.
enum class NewBankCode {
    None,
    SameForAll, // one bank code in place of every entered one
    ForOneBankCode, // one bank code in place of one entered bank code
    ByAccountPrefix, // the bank code that the account number's first three digits lead to
};

// One IBAN rule: what it does, its tables, and the bank code it puts into the IBAN.
struct Rule {
    int number; // rule * 100 + version
    Action action = Action::None;
    std::span<const tables::SpecialAccount> specialAccounts {}; // accounts that stand for others
    std::span<const std::uint64_t> validAccounts {}; // accounts valid although their method fails them
    std::string_view bankCode {}; // the bank code put into the IBAN, or empty when it stays
    std::string_view replacedBankCode {}; // the one entered bank code that bankCode replaces, or empty for all

    // Returns how the rule may put another bank code than the entered one into the IBAN. A special
    // account's new bank code is left out: the new bank's own rule keeps that account.
    NewBankCode newBankCode() const;
};

// Returns the rule with number "number" (rule * 100 + version), or std::nullopt when the program does
// not know it.
std::optional<Rule> findRule(int number);

// Returns whether "account" (10 digits, padded) passes the method-76 test of rule 0005.
bool passesMethod76Core(const std::array<char, 10> &account);

// Returns whether "account" (10 digits, padded) passes the method-63 test of rule 0020.
bool passesMethod63Core(const std::array<char, 10> &account);

} // namespace ibanrules::internal
