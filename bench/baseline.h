// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// The computation as a first version would write it: digit by digit over std::u16string, a fresh
// string for every step. The benchmarks measure the program's computation against it.

#include <string>

inline std::u16string baselineLastOf(const std::u16string &text, std::size_t count)
{
    return text.substr(text.size() - count);
}

inline void baselineIban(const std::u16string &bankCode, const std::u16string &accountNumber, const std::u16string &countryCode, std::u16string &electronic,
                         std::u16string &paper)
{
    const std::u16string paddedBank = baselineLastOf(std::u16string(8, u'0') + bankCode, 8);
    const std::u16string paddedAccount = baselineLastOf(std::u16string(10, u'0') + accountNumber, 10);
    const std::u16string source = paddedBank + paddedAccount + countryCode;
    std::u16string digits;
    for (const char16_t c : source) {
        if (c >= u'0' && c <= u'9') {
            digits = digits + c;
        } else if (c >= u'A' && c <= u'Z') {
            const std::string value = std::to_string(int(c) - 55);
            digits = digits + std::u16string(value.begin(), value.end());
        }
    }
    digits = digits + u"00";
    int remainder = 0;
    for (const char16_t d : digits)
        remainder = (remainder * 10 + (d - u'0')) % 97;
    const int check = 98 - remainder;
    const std::u16string checkDigits = std::u16string(1, char16_t(u'0' + check / 10)) + char16_t(u'0' + check % 10);
    electronic = countryCode + checkDigits + paddedBank + paddedAccount;
    paper = u"";
    for (std::size_t i = 0; i < electronic.size(); ++i) {
        paper = paper + electronic[i];
        if ((i + 1) % 4 == 0)
            paper = paper + u" ";
    }
}
