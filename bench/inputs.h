// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <random>
#include <string>
#include <vector>

// Random German accounts: an 8-digit bank code, a 10-digit account number, "DE".
struct Account {
    std::string bankCode, accountNumber, countryCode;
};

inline std::vector<Account> randomAccounts(std::size_t count)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto digits = [&](int length) {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += char('0' + digit(random));
        return text;
    };
    std::vector<Account> accounts;
    for (std::size_t i = 0; i < count; ++i)
        accounts.push_back({ digits(8), digits(10), "DE" });
    return accounts;
}

// Two accounts as a user types them into the window or passes them to quindle-iban: a savings
// bank's account that its rule keeps, and a Commerzbank account of seven digits, whose rule
// appends the sub-account number "00" (and whose answer quotes the plain IBAN).
struct Typed {
    const char *name, *bankCode, *accountNumber;
};
constexpr Typed kTypicalAccount { "typical", "37050198", "1234567897" };
constexpr Typed kRuleAccount { "rule", "37040044", "5320130" };
