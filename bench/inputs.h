// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <random>
#include <string>
#include <vector>

// Random German accounts: an 8-digit bank code, a 10-digit account number, "DE".
struct Account {
    std::u16string bankCode, accountNumber, countryCode;
};

inline std::vector<Account> randomAccounts(std::size_t count)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto digits = [&](int length) {
        std::u16string text;
        for (int i = 0; i < length; ++i)
            text += char16_t(u'0' + digit(random));
        return text;
    };
    std::vector<Account> accounts;
    for (std::size_t i = 0; i < count; ++i)
        accounts.push_back({digits(8), digits(10), u"DE"});
    return accounts;
}
