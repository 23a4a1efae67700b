// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "iban.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace iban
{
namespace
{

constexpr std::size_t kBankCodeLength = 8;
constexpr std::size_t kAccountNumberLength = 10;

// Writes "text" padded on the left with "0" to "length" characters, or its last "length"
// characters, to "out"; returns the end of what it wrote. A full field, the usual case, is one copy
// of a fixed size.
template <typename Char> Char *writePadded(Char *out, std::basic_string_view<Char> text, std::size_t length)
{
    if (text.size() >= length) {
        std::memcpy(out, text.data() + text.size() - length, length * sizeof(Char));
        return out + length;
    }
    out = std::fill_n(out, length - text.size(), Char('0'));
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
template <typename Char> void appendDigits(std::uint64_t &number, std::basic_string_view<Char> text)
{
    for (const Char c : text) {
        const unsigned digit = unsigned(c) - '0';
        const unsigned letter = unsigned(c) - 'A';
        if (digit < 10) {
            makeRoom<1>(number);
            number = number * 10 + digit;
        } else if (letter < 26) {
            makeRoom<2>(number);
            number = number * 100 + 10 + letter;
        }
    }
}

// A byte is never half of a surrogate pair: the byte forms are for ASCII text.
template <typename Char> bool isHighSurrogate(Char c)
{
    if constexpr (std::is_same_v<Char, char16_t>)
        return (c & 0xFC00) == 0xD800;
    return false;
}

template <typename Char> bool isLowSurrogate(Char c)
{
    if constexpr (std::is_same_v<Char, char16_t>)
        return (c & 0xFC00) == 0xDC00;
    return false;
}

// Writes "electronic" in groups of four, each followed by a blank, into "paper", reusing its
// buffer. A blank that would stand inside a surrogate pair moves behind the pair; they are looked
// for only when a group ends in the first half of one.
template <typename Char> void writePaperForm(std::basic_string_view<Char> electronic, std::basic_string<Char> &paper)
{
    const std::size_t length = electronic.size(), paperLength = length + length / 4;
    paper.resize(paperLength);
    const Char *in = electronic.data();
    Char *out = paper.data();
    bool highSurrogateBeforeBlank = false;
    for (const Char *const lastGroup = in + length / 4 * 4; in != lastGroup; in += 4, out += 5) {
        std::copy_n(in, 4, out);
        out[4] = Char(' ');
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

// Writes the electronic form of the IBAN of "bankCode", "accountNumber" and "countryCode" to "out",
// which has room for the country code and 22 more characters. Inline, as each computation is this
// one function with its callers' buffers around it.
template <typename Char>
inline void writeElectronic(
    std::basic_string_view<Char> bankCode, std::basic_string_view<Char> accountNumber, std::basic_string_view<Char> countryCode, Char *out)
{
    Char *checkDigits = out;
    for (const Char c : countryCode) // two characters, as a rule: a loop, not a call to memmove
        *checkDigits++ = c;
    Char *const bankData = checkDigits + 2;
    writePadded(writePadded(bankData, bankCode, kBankCodeLength), accountNumber, kAccountNumberLength);

    // The number reads the bank code, the account number, the country code, then "00".
    std::uint64_t number = 0;
    appendDigits(number, std::basic_string_view<Char> { bankData, kBankCodeLength });
    appendDigits(number, std::basic_string_view<Char> { bankData + kBankCodeLength, kAccountNumberLength });
    appendDigits(number, countryCode);
    makeRoom<2>(number);
    const unsigned checkValue = 98 - unsigned(number * 100 % 97);
    checkDigits[0] = Char('0' + checkValue / 10);
    checkDigits[1] = Char('0' + checkValue % 10);
}

template <typename Char>
void computeElectronic(std::basic_string_view<Char> bankCode, std::basic_string_view<Char> accountNumber, std::basic_string_view<Char> countryCode,
    std::basic_string<Char> &electronic)
{
    electronic.resize(countryCode.size() + 2 + kBankCodeLength + kAccountNumberLength);
    writeElectronic(bankCode, accountNumber, countryCode, electronic.data());
}

template <typename Char>
void computeBoth(
    std::basic_string_view<Char> bankCode, std::basic_string_view<Char> accountNumber, std::basic_string_view<Char> countryCode, BasicIban<Char> &result)
{
    computeElectronic(bankCode, accountNumber, countryCode, result.electronic);
    writePaperForm(std::basic_string_view<Char>(result.electronic), result.paper);
}

} // namespace

void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result)
{
    computeBoth(bankCode, accountNumber, countryCode, result);
}

void computeElectronicInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic)
{
    computeElectronic(bankCode, accountNumber, countryCode, electronic);
}

Iban compute(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode)
{
    Iban result;
    computeInto(bankCode, accountNumber, countryCode, result);
    return result;
}

void computeInto(std::string_view bankCode, std::string_view accountNumber, std::string_view countryCode, AsciiIban &result)
{
    computeBoth(bankCode, accountNumber, countryCode, result);
}

void computeElectronicInto(std::string_view bankCode, std::string_view accountNumber, std::string_view countryCode, std::string &electronic)
{
    computeElectronic(bankCode, accountNumber, countryCode, electronic);
}

Iban22 compute22(std::string_view countryCode, std::string_view bankCode, std::string_view accountNumber, bool withPaper)
{
    Iban22 result;
    if (countryCode.size() != 2)
        countryCode = "??";
    writeElectronic(bankCode, accountNumber, countryCode, result.electronic.data());
    if (withPaper) {
        // 22 characters make five groups of four and one of two: no blank at the end.
        const char *in = result.electronic.data();
        char *out = result.paper.data();
        for (std::size_t i = 0; i < result.electronic.size(); ++i) {
            if (i > 0 && i % 4 == 0)
                *out++ = ' ';
            *out++ = in[i];
        }
    }
    return result;
}

unsigned checkRemainder(std::string_view electronic)
{
    const std::size_t front = std::min<std::size_t>(4, electronic.size());
    std::uint64_t number = 0;
    appendDigits(number, electronic.substr(front));
    appendDigits(number, electronic.substr(0, front));
    return unsigned(number % 97);
}

std::string paperForm(std::string_view electronic)
{
    std::string paper;
    writePaperForm(electronic, paper);
    if (!paper.empty() && paper.back() == ' ') // a length divisible by four
        paper.pop_back();
    return paper;
}

} // namespace iban
