// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "reading.h"

#include <algorithm>

namespace account
{

namespace
{

char capital(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Returns the character that "text" (UTF-8, not empty) starts with and sets "length" to its bytes;
// a byte that begins no well-formed character is returned as it is, with a length of 1.
char32_t firstCharacter(std::string_view text, std::size_t &length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || length > text.size()) {
        length = 1;
        return lead;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return c;
}

// Returns "text" without what the rule drops before the first character it keeps.
std::string_view withoutLeadingDropped(std::string_view text)
{
    while (const std::size_t length = droppedLength(text))
        text.remove_prefix(length);
    return text;
}

// Returns whether "text" starts with "word" (capitals) in any case.
bool startsWithWord(std::string_view text, std::string_view word)
{
    return text.size() >= word.size() && std::equal(word.begin(), word.end(), text.begin(), [](char w, char t) { return w == capital(t); });
}

// Returns "text" without a leading "IBAN", "IBAN:", "IBAN-Nr." or "IBAN Nr.:" (any case, with
// blanks anywhere), as invoices print it. No country's code is "IB", so no IBAN loses a character.
std::string_view withoutIbanWord(std::string_view text)
{
    text = withoutLeadingDropped(text);
    if (!startsWithWord(text, "IBAN"))
        return text;
    text = withoutLeadingDropped(text.substr(4));
    if (startsWithWord(text, "NR"))
        text = withoutLeadingDropped(text.substr(2));
    if (text.starts_with(':'))
        text = withoutLeadingDropped(text.substr(1));
    return text;
}

} // namespace

std::size_t droppedLengthBeyondAscii(std::string_view text)
{
    std::size_t length = 0;
    return isDropped(firstCharacter(text, length)) ? length : 0;
}

CleanText clean(std::string_view text)
{
    CleanText result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t dropped = droppedLength(text.substr(i))) {
            i += dropped - 1;
            continue;
        }
        if (result.size < result.characters.size())
            result.characters[result.size] = capital(text[i]);
        ++result.size;
    }
    return result;
}

iban::GivenIban readIban(std::string_view text)
{
    std::array<char, iban::kLongestIban> characters;
    std::size_t length = 0;
    text = withoutIbanWord(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t dropped = droppedLength(text.substr(i))) {
            i += dropped - 1;
            continue;
        }
        if (length == characters.size())
            return {}; // too long for any IBAN
        characters[length++] = text[i];
    }
    return iban::readIban({ characters.data(), length });
}

bool looksLikeIban(std::string_view text)
{
    const iban::GivenIban given = readIban(text);
    const std::string_view electronic = given.electronic();
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return given.reading != iban::Reading::NotAnIban && isCapital(electronic[0]) && isCapital(electronic[1]) && isDigit(electronic[2])
        && isDigit(electronic[3]);
}

} // namespace account
