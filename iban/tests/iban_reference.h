// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// The IBAN computed the plainest way, sharing no code with iban/: the number written out as a
// decimal text, character by character, and divided by 97 digit by digit. The unit tests and the
// fuzzer check the computation against it. It is written as a first version would be, with a fresh
// string at every step, because it is also the baseline that the benchmark measures the
// computation against (its goal is a multiple of this baseline's speed).

#include <string>

namespace reference
{

struct Iban {
    std::string electronic, paper;
};

inline std::string lastCharacters(const std::string &text, std::size_t count) { return text.substr(text.size() - count); }

// Returns "bankCode" padded to 8 characters, "accountNumber" padded to 10, then "countryCode".
inline std::string sourceText(const std::string &bankCode, const std::string &accountNumber, const std::string &countryCode)
{
    return lastCharacters("00000000" + bankCode, 8) + lastCharacters("0000000000" + accountNumber, 10) + countryCode;
}

// Returns the digits that the characters of "source" stand for (a capital letter two of them,
// A = 10 ... Z = 35, anything else none), followed by "00".
inline std::string digitString(const std::string &source)
{
    std::string digits;
    for (const char c : source) {
        if (c >= '0' && c <= '9')
            digits = digits + char(c);
        else if (c >= 'A' && c <= 'Z')
            digits = digits + std::to_string(int(c) - int('A') + 10);
    }
    return digits + "00";
}

// Returns the remainder modulo 97 of the decimal number "digits", by long division.
inline int remainder97(const std::string &digits)
{
    int remainder = 0;
    for (const char d : digits)
        remainder = (remainder * 10 + (d - '0')) % 97;
    return remainder;
}

// Returns "electronic" in groups of four characters separated by a blank.
inline std::string paperForm(const std::string &electronic)
{
    std::string paper;
    for (std::size_t i = 0; i < electronic.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            paper = paper + ' ';
        paper = paper + electronic[i];
    }
    return paper;
}

// Returns both forms of the IBAN of "bankCode", "accountNumber" and "countryCode".
inline Iban compute(const std::string &bankCode, const std::string &accountNumber, const std::string &countryCode)
{
    const std::string source = sourceText(bankCode, accountNumber, countryCode);
    const int checkValue = 98 - remainder97(digitString(source));
    const std::string checkDigits = { char('0' + checkValue / 10), char('0' + checkValue % 10) };
    const std::string electronic = countryCode + checkDigits + source.substr(0, 18);
    return { electronic, paperForm(electronic) };
}

} // namespace reference
