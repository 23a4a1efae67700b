// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "iban.h"

#include <cstdint>

namespace iban
{
namespace
{

constexpr std::size_t kBankCodeLength = 8;
constexpr std::size_t kAccountNumberLength = 10;

// Calls "emit" with each decimal digit that "text" stands for: a digit itself, a capital letter
// as its two-digit value (A = 10 ... Z = 35); every other character adds nothing.
template <typename Emit> void forEachDigit(std::u16string_view text, Emit emit)
{
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            emit(unsigned(c - u'0'));
        } else if (c >= u'A' && c <= u'Z') {
            const unsigned value = c - u'A' + 10;
            emit(value / 10);
            emit(value % 10);
        }
    }
}

// The remainder modulo 97 of a decimal number fed digit by digit. The digits collect in a 64-bit
// integer that is reduced only when one more digit could overflow it, so no length can fail.
class Mod97
{
public:
    void addDigit(unsigned digit)
    {
        if (m_value >= kReduceAt)
            m_value %= 97;
        m_value = m_value * 10 + digit;
    }
    void addText(std::u16string_view text)
    {
        forEachDigit(text, [this](unsigned digit) { addDigit(digit); });
    }
    int remainder() const { return int(m_value % 97); }

private:
    // Below 2^59, ten times the value plus a digit stays below 2^63.
    static constexpr std::uint64_t kReduceAt = std::uint64_t(1) << 59;
    std::uint64_t m_value = 0;
};

// Appends "text" padded on the left with "0" to "length" characters, or its last "length" characters.
void appendPadded(std::u16string &out, std::u16string_view text, std::size_t length)
{
    if (text.size() >= length) {
        out.append(text.substr(text.size() - length));
    } else {
        out.append(length - text.size(), u'0');
        out.append(text);
    }
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Writes the electronic form into "electronic", reusing its buffer.
void writeElectronicForm(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic)
{
    electronic.clear();
    electronic.append(countryCode);
    electronic.append(u"00"); // placeholder for the check digits
    const std::size_t bankDataStart = electronic.size();
    appendPadded(electronic, bankCode, kBankCodeLength);
    appendPadded(electronic, accountNumber, kAccountNumberLength);

    // The number reads the bank data first, then the country code, then "00".
    Mod97 number;
    number.addText(std::u16string_view(electronic).substr(bankDataStart));
    number.addText(countryCode);
    number.addDigit(0);
    number.addDigit(0);

    const int checkValue = 98 - number.remainder();
    electronic[bankDataStart - 2] = char16_t(u'0' + checkValue / 10);
    electronic[bankDataStart - 1] = char16_t(u'0' + checkValue % 10);
}

// Writes the paper form of "electronic" into "paper", reusing its buffer.
void writePaperForm(std::u16string_view electronic, std::u16string &paper)
{
    paper.clear();
    bool blankDue = false;
    for (std::size_t i = 0; i < electronic.size(); ++i) {
        paper += electronic[i];
        blankDue = blankDue || (i + 1) % 4 == 0;
        const bool inPair = isHighSurrogate(electronic[i]) && i + 1 < electronic.size() && isLowSurrogate(electronic[i + 1]);
        if (blankDue && !inPair) {
            paper += u' ';
            blankDue = false;
        }
    }
}

} // namespace

void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result)
{
    writeElectronicForm(bankCode, accountNumber, countryCode, result.electronic);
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
    std::u16string source;
    source.reserve(kBankCodeLength + kAccountNumberLength + countryCode.size());
    appendPadded(source, bankCode, kBankCodeLength);
    appendPadded(source, accountNumber, kAccountNumberLength);
    source.append(countryCode);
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
    forEachDigit(source, [&digits](unsigned digit) { digits += char('0' + digit); });
    digits += "00";
    return digits;
}

int remainder97(std::u16string_view source)
{
    Mod97 number;
    number.addText(source);
    number.addDigit(0);
    number.addDigit(0);
    return number.remainder();
}

} // namespace iban
