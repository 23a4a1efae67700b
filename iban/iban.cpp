// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "iban.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__GNUC__)
#define IBAN_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define IBAN_ALWAYS_INLINE inline
#endif

namespace iban
{
namespace
{

constexpr std::size_t kBankCodeLength = 8;
constexpr std::size_t kAccountNumberLength = 10;

// Returns the number of decimal digits that "c" stands for (a digit 1, a capital letter 2, every
// other character 0) and sets "value" to them: a digit its value, a letter A = 10 ... Z = 35.
unsigned digitGroup(char16_t c, unsigned &value)
{
    value = unsigned(c) - u'0';
    if (value < 10)
        return 1;
    value = unsigned(c) - u'A' + 10;
    return value - 10 < 26 ? 2 : 0;
}

// Returns whether the four characters at "text" are all digits, and sets "value" to the number
// they write if they are (to a meaningless one if not: there is no branch). Reads them as one
// 64-bit word of four 16-bit lanes, first character lowest.
bool fourDigits(const char16_t *text, std::uint64_t &value)
{
    if constexpr (std::endian::native != std::endian::little)
        return false;
    std::uint64_t lanes;
    std::memcpy(&lanes, text, sizeof lanes);
    const std::uint64_t digits = lanes & 0x000F000F000F000F; // d0 | d1 << 16 | d2 << 32 | d3 << 48
    const std::uint64_t pairs = (digits * 10 + (digits >> 16)) & 0x000000FF000000FF; // d0d1 | d2d3 << 32
    value = (pairs & 0xFF) * 100 + (pairs >> 32);
    // Each lane is 0x0030 to 0x0039: its top twelve bits say 0x003, and adding 6 keeps them so.
    constexpr std::uint64_t kHigh = 0xFFF0FFF0FFF0FFF0, kZeros = 0x0030003000300030, kSixes = 0x0006000600060006;
    return ((((lanes & kHigh) ^ kZeros) | (((lanes + kSixes) & kHigh) ^ kZeros))) == 0;
}

// The remainder modulo 97 of a decimal number fed as text. The digits collect in a 64-bit integer,
// eight or four characters at a time where they are all digits, and the integer is reduced modulo
// 97 whenever the next characters could carry it past 10^19, so no length can fail.
class Mod97
{
public:
    void addText(std::u16string_view text)
    {
        std::uint64_t value = m_value;
        const char16_t *next = text.data();
        const char16_t *const end = next + text.size();
        while (end - next >= 4) {
            if (value >= kReduceAt)
                value %= 97;
            std::uint64_t high, low;
            if (end - next >= 8 && fourDigits(next, high) && fourDigits(next + 4, low)) {
                value = value * 100000000 + high * 10000 + low;
                next += 8;
            } else if (fourDigits(next, high)) {
                value = value * 10000 + high;
                next += 4;
            } else {
                addCharacter(*next++, value);
            }
        }
        while (next != end) {
            if (value >= kReduceBeforeCharacter)
                value %= 97;
            addCharacter(*next++, value);
        }
        m_value = value;
    }
    // Returns the remainder of the number with the two digits "00" that close it.
    int remainderWithDoubleZero() const { return int(unsigned(m_value % 97) * 100 % 97); }

private:
    static void addCharacter(char16_t c, std::uint64_t &value)
    {
        unsigned digits;
        const unsigned width = digitGroup(c, digits);
        if (width != 0)
            value = value * (width == 1 ? 10 : 100) + digits;
    }

    // Below these, eight more digits or two more still fit a 64-bit integer.
    static constexpr std::uint64_t kReduceAt = 10000000000; // 10^10
    static constexpr std::uint64_t kReduceBeforeCharacter = 100000000000000000; // 10^17
    std::uint64_t m_value = 0;
};

// Writes "text" padded on the left with "0" to "Length" characters, or its last "Length"
// characters, to "out"; returns the end of what it wrote. A field of full length, the usual case,
// is one copy of a fixed size.
template <std::size_t Length> char16_t *writePadded(char16_t *out, std::u16string_view text)
{
    if (text.size() >= Length) {
        std::memcpy(out, text.data() + text.size() - Length, Length * sizeof(char16_t));
        return out + Length;
    }
    out = std::fill_n(out, Length - text.size(), u'0');
    return std::copy(text.begin(), text.end(), out);
}

bool isHighSurrogate(char16_t c) { return (c & 0xFC00) == 0xD800; }

bool isLowSurrogate(char16_t c) { return (c & 0xFC00) == 0xDC00; }

// 10 to the power of "exponent", modulo 97.
consteval unsigned powerOf10Modulo97(int exponent)
{
    unsigned power = 1;
    while (exponent-- > 0)
        power = power * 10 % 97;
    return power;
}

constexpr std::size_t kGermanLength = 4 + kBankCodeLength + kAccountNumberLength;

// The usual input, a German account as the window's boxes hold it when they are full: an 8-digit
// bank code, a 10-digit account number and two capital letters. For it, writes the IBAN's first
// four characters, country code and check digits, to "head", without a loop, and returns true; for
// any other input returns false.
IBAN_ALWAYS_INLINE bool headOfFullInput(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, char16_t (&head)[4])
{
    if (bankCode.size() != kBankCodeLength || accountNumber.size() != kAccountNumberLength || countryCode.size() != 2)
        return false;
    const char16_t *const account = accountNumber.data();
    std::uint64_t bankHigh, bankLow, accountHigh, accountMiddle;
    const unsigned accountTens = unsigned(account[8]) - u'0', accountOnes = unsigned(account[9]) - u'0';
    const unsigned countryFirst = unsigned(countryCode[0]) - u'A', countrySecond = unsigned(countryCode[1]) - u'A';
    // "&" and "|", not "&&" and "||": every test runs side by side, and one branch decides.
    const bool digits = fourDigits(bankCode.data(), bankHigh) & fourDigits(bankCode.data() + 4, bankLow) & fourDigits(account, accountHigh)
        & fourDigits(account + 4, accountMiddle);
    if (!digits | (accountTens > 9) | (accountOnes > 9) | (countryFirst > 25) | (countrySecond > 25))
        return false;

    // The number is the 24 digits bank code, account number, country code, "00". Its remainder is
    // the sum of its pieces' remainders, each piece times its place (10 to the power of the digits
    // behind it) modulo 97: independent products, one short sum, one division.
    const unsigned countryDigits = (countryFirst + 10) * 100 + countrySecond + 10;
    const unsigned sum = unsigned(bankHigh) * powerOf10Modulo97(20) + unsigned(bankLow) * powerOf10Modulo97(16) + unsigned(accountHigh) * powerOf10Modulo97(12)
        + unsigned(accountMiddle) * powerOf10Modulo97(8) + (accountTens * 10 + accountOnes) * powerOf10Modulo97(6) + countryDigits * powerOf10Modulo97(2);
    const unsigned checkValue = 98 - sum % 97;
    head[0] = countryCode[0];
    head[1] = countryCode[1];
    head[2] = char16_t(u'0' + checkValue / 10);
    head[3] = char16_t(u'0' + checkValue % 10);
    return true;
}

// Writes the electronic form of a German IBAN from its parts: "head" (country code and check
// digits, 4 characters), "bank" (8) and "account" (10).
IBAN_ALWAYS_INLINE void writeGermanElectronicForm(const char16_t *head, const char16_t *bank, const char16_t *account, std::u16string &electronic)
{
    electronic.resize(kGermanLength);
    std::memcpy(electronic.data(), head, 4 * sizeof(char16_t));
    std::memcpy(electronic.data() + 4, bank, kBankCodeLength * sizeof(char16_t));
    std::memcpy(electronic.data() + 4 + kBankCodeLength, account, kAccountNumberLength * sizeof(char16_t));
}

// Writes the paper form of a German IBAN from its parts, as above: five groups of four, each
// followed by a blank, and the last two characters. Taking the parts, not the electronic form,
// lets the groups of bank code and account number be written before the check digits are known.
IBAN_ALWAYS_INLINE void writeGermanPaperForm(const char16_t *head, const char16_t *bank, const char16_t *account, std::u16string &paper)
{
    paper.resize(kGermanLength + kGermanLength / 4);
    char16_t *const out = paper.data();
    const char16_t *const groups[] = { head, bank, bank + 4, account, account + 4 };
    for (std::size_t group = 0; group < std::size(groups); ++group) {
        std::memcpy(out + 5 * group, groups[group], 4 * sizeof(char16_t));
        out[5 * group + 4] = u' ';
    }
    std::memcpy(out + 5 * std::size(groups), account + 8, 2 * sizeof(char16_t));
}

// Writes the electronic form of any input into "electronic", reusing its buffer, the general way.
// (Inlined, as the writing of the paper form: a call costs a tenth of the work here.)
IBAN_ALWAYS_INLINE void writeElectronicFormOfAnyInput(
    std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic)
{
    electronic.resize(countryCode.size() + 2 + kBankCodeLength + kAccountNumberLength);
    char16_t *checkDigits = electronic.data();
    for (const char16_t c : countryCode) // two characters, as a rule: a loop beats a call to memmove
        *checkDigits++ = c;
    char16_t *const bankData = checkDigits + 2;
    writePadded<kAccountNumberLength>(writePadded<kBankCodeLength>(bankData, bankCode), accountNumber);

    // The number reads the bank data first, then the country code, then "00".
    Mod97 number;
    number.addText({ bankData, kBankCodeLength + kAccountNumberLength });
    number.addText(countryCode);

    const int checkValue = 98 - number.remainderWithDoubleZero();
    checkDigits[0] = char16_t(u'0' + checkValue / 10);
    checkDigits[1] = char16_t(u'0' + checkValue % 10);
}

// Writes the electronic form into "electronic", reusing its buffer.
IBAN_ALWAYS_INLINE void writeElectronicForm(
    std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic)
{
    if (char16_t head[4]; headOfFullInput(bankCode, accountNumber, countryCode, head))
        return writeGermanElectronicForm(head, bankCode.data(), accountNumber.data(), electronic);
    writeElectronicFormOfAnyInput(bankCode, accountNumber, countryCode, electronic);
}

// Writes the paper form of "electronic" into "paper", reusing its buffer: groups of four, each
// followed by a blank; a group that ends inside a surrogate pair takes the pair's second half too.
IBAN_ALWAYS_INLINE void writePaperForm(std::u16string_view electronic, std::u16string &paper)
{
    // Every fourth character brings one blank, also where a surrogate pair moves it by one.
    const std::size_t length = electronic.size();
    const char16_t *const in = electronic.data();
    // A German IBAN, the usual length, in straight lines (unless a group ends inside a surrogate pair).
    if (length == kGermanLength) {
        bool pairAcrossGroups = false;
        for (std::size_t end = 3; end < kGermanLength; end += 4)
            pairAcrossGroups |= isHighSurrogate(in[end]);
        if (!pairAcrossGroups)
            return writeGermanPaperForm(in, in + 4, in + 4 + kBankCodeLength, paper);
    }
    paper.resize(length + length / 4);
    char16_t *out = paper.data();
    std::size_t i = 0;
    // Whole groups of four, as long as none ends inside a surrogate pair ...
    while (length - i >= 4 && !isHighSurrogate(in[i + 3])) {
        std::memcpy(out, in + i, 4 * sizeof(char16_t));
        out += 4;
        i += 4;
        *out++ = u' ';
    }
    // ... then character by character: the last short group, and a pair across a group's end.
    bool blankDue = false;
    while (i < length) {
        const char16_t c = in[i++];
        *out++ = c;
        blankDue = blankDue || i % 4 == 0;
        const bool inPair = isHighSurrogate(c) && i < length && isLowSurrogate(in[i]);
        if (blankDue && !inPair) {
            *out++ = u' ';
            blankDue = false;
        }
    }
}

} // namespace

void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result)
{
    if (char16_t head[4]; headOfFullInput(bankCode, accountNumber, countryCode, head)) {
        writeGermanElectronicForm(head, bankCode.data(), accountNumber.data(), result.electronic);
        writeGermanPaperForm(head, bankCode.data(), accountNumber.data(), result.paper);
        return;
    }
    writeElectronicFormOfAnyInput(bankCode, accountNumber, countryCode, result.electronic);
    writePaperForm(result.electronic, result.paper);
}

Iban compute(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode)
{
    Iban result;
    computeInto(bankCode, accountNumber, countryCode, result);
    return result;
}

std::u16string electronicForm(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode)
{
    std::u16string electronic;
    writeElectronicForm(bankCode, accountNumber, countryCode, electronic);
    return electronic;
}

std::u16string sourceText(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode)
{
    std::u16string source(kBankCodeLength + kAccountNumberLength + countryCode.size(), u'0');
    char16_t *const country = writePadded<kAccountNumberLength>(writePadded<kBankCodeLength>(source.data(), bankCode), accountNumber);
    std::copy(countryCode.begin(), countryCode.end(), country);
    return source;
}

std::u16string paperForm(std::u16string_view electronic)
{
    std::u16string paper;
    writePaperForm(electronic, paper);
    return paper;
}

std::string digitString(std::u16string_view source)
{
    std::string digits;
    for (const char16_t c : source) {
        unsigned value;
        const unsigned width = digitGroup(c, value);
        if (width == 2)
            digits += char('0' + value / 10);
        if (width != 0)
            digits += char('0' + value % 10);
    }
    digits += "00";
    return digits;
}

int remainder97(std::u16string_view source)
{
    Mod97 number;
    number.addText(source);
    return number.remainderWithDoubleZero();
}

} // namespace iban
