// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "iban.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace iban
{
namespace
{

constexpr std::size_t kBankCodeLength = 8;
constexpr std::size_t kAccountNumberLength = 10;

// Writes "text" padded on the left with "0" to "length" characters, or its last "length"
// characters, to "out"; returns the end of what it wrote. A full field, the usual case, is one copy
// of a fixed size.
char16_t *writePadded(char16_t *out, std::u16string_view text, std::size_t length)
{
    if (text.size() >= length) {
        std::memcpy(out, text.data() + text.size() - length, length * sizeof(char16_t));
        return out + length;
    }
    out = std::fill_n(out, length - text.size(), u'0');
    return std::copy(text.begin(), text.end(), out);
}

constexpr std::uint64_t powerOf10(int exponent)
{
    std::uint64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// Reduces the decimal number "number" modulo 97, which keeps its remainder, unless "Digits" more
// digits still fit: below 10^(19 - Digits) it stays below 10^19, and so below 2^64, with them.
template <int Digits> void makeRoom(std::uint64_t &number)
{
    constexpr std::uint64_t limit = powerOf10(19 - Digits);
    if (number >= limit)
        number %= 97;
}

// Appends the digits that the characters of "text" stand for to the decimal number "number": a
// digit itself, a capital letter two (A = 10 ... Z = 35), any other character none.
void appendDigits(std::uint64_t &number, std::u16string_view text)
{
    for (const char16_t c : text) {
        const unsigned digit = unsigned(c) - u'0';
        const unsigned letter = unsigned(c) - u'A';
        if (digit < 10) {
            makeRoom<1>(number);
            number = number * 10 + digit;
        } else if (letter < 26) {
            makeRoom<2>(number);
            number = number * 100 + 10 + letter;
        }
    }
}

bool isHighSurrogate(char16_t c) { return (c & 0xFC00) == 0xD800; }

bool isLowSurrogate(char16_t c) { return (c & 0xFC00) == 0xDC00; }

// Writes "electronic" in groups of four, each followed by a blank, into "paper", reusing its
// buffer. A blank that would stand inside a surrogate pair moves behind the pair; they are looked
// for only when a group ends in the first half of one.
void writePaperForm(std::u16string_view electronic, std::u16string &paper)
{
    const std::size_t length = electronic.size(), paperLength = length + length / 4;
    paper.resize(paperLength);
    const char16_t *in = electronic.data();
    char16_t *out = paper.data();
    bool highSurrogateBeforeBlank = false;
    for (const char16_t *const lastGroup = in + length / 4 * 4; in != lastGroup; in += 4, out += 5) {
        std::copy_n(in, 4, out);
        out[4] = u' ';
        highSurrogateBeforeBlank |= isHighSurrogate(in[3]);
    }
    for (std::size_t i = 0; i < length % 4; ++i) // the last characters, fewer than four
        out[i] = in[i];

    if (!highSurrogateBeforeBlank)
        return;
    for (std::size_t blank = 4; blank + 1 < paperLength; blank += 5) {
        if (isHighSurrogate(paper[blank - 1]) && isLowSurrogate(paper[blank + 1]))
            std::swap(paper[blank], paper[blank + 1]);
    }
}

} // namespace

void computeElectronicInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic)
{
    electronic.resize(countryCode.size() + 2 + kBankCodeLength + kAccountNumberLength);
    char16_t *checkDigits = electronic.data();
    for (const char16_t c : countryCode) // two characters, as a rule: a loop, not a call to memmove
        *checkDigits++ = c;
    char16_t *const bankData = checkDigits + 2;
    writePadded(writePadded(bankData, bankCode, kBankCodeLength), accountNumber, kAccountNumberLength);

    // The number reads the bank code, the account number, the country code, then "00".
    std::uint64_t number = 0;
    appendDigits(number, { bankData, kBankCodeLength });
    appendDigits(number, { bankData + kBankCodeLength, kAccountNumberLength });
    appendDigits(number, countryCode);
    makeRoom<2>(number);
    const unsigned checkValue = 98 - unsigned(number * 100 % 97);
    checkDigits[0] = char16_t(u'0' + checkValue / 10);
    checkDigits[1] = char16_t(u'0' + checkValue % 10);
}

void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result)
{
    computeElectronicInto(bankCode, accountNumber, countryCode, result.electronic);
    writePaperForm(result.electronic, result.paper);
}

Iban compute(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode)
{
    Iban result;
    computeInto(bankCode, accountNumber, countryCode, result);
    return result;
}

} // namespace iban
