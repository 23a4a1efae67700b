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
    std::u16string electronic, paper;
};

inline std::u16string lastCharacters(const std::u16string &text, std::size_t count) { return text.substr(text.size() - count); }

// Returns "bankCode" padded to 8 characters, "accountNumber" padded to 10, then "countryCode".
inline std::u16string sourceText(const std::u16string &bankCode, const std::u16string &accountNumber, const std::u16string &countryCode)
{
    return lastCharacters(u"00000000" + bankCode, 8) + lastCharacters(u"0000000000" + accountNumber, 10) + countryCode;
}

// Returns the digits that the characters of "source" stand for (a capital letter two of them,
// A = 10 ... Z = 35, anything else none), followed by "00".
inline std::string digitString(const std::u16string &source)
{
    std::string digits;
    for (const char16_t c : source) {
        if (c >= u'0' && c <= u'9')
            digits = digits + char(c);
        else if (c >= u'A' && c <= u'Z')
            digits = digits + std::to_string(int(c) - int(u'A') + 10);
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

// Returns "electronic" with a blank after every fourth character; a blank due between the two
// halves of a surrogate pair follows the pair.
inline std::u16string paperForm(const std::u16string &electronic)
{
    std::u16string paper;
    bool blankDue = false;
    for (std::size_t i = 0; i < electronic.size(); ++i) {
        paper = paper + electronic[i];
        blankDue = blankDue || (i + 1) % 4 == 0;
        const bool pairGoesOn
            = electronic[i] >= 0xD800 && electronic[i] <= 0xDBFF && i + 1 < electronic.size() && electronic[i + 1] >= 0xDC00 && electronic[i + 1] <= 0xDFFF;
        if (blankDue && !pairGoesOn) {
            paper = paper + u' ';
            blankDue = false;
        }
    }
    return paper;
}

// Returns both forms of the IBAN of "bankCode", "accountNumber" and "countryCode".
inline Iban compute(const std::u16string &bankCode, const std::u16string &accountNumber, const std::u16string &countryCode)
{
    const std::u16string source = sourceText(bankCode, accountNumber, countryCode);
    const int checkValue = 98 - remainder97(digitString(source));
    const std::u16string checkDigits = { char16_t(u'0' + checkValue / 10), char16_t(u'0' + checkValue % 10) };
    const std::u16string electronic = countryCode + checkDigits + source.substr(0, 18);
    return { electronic, paperForm(electronic) };
}

} // namespace reference
