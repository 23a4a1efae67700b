// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "reading.h"

#include "asciitext.h"

#include <algorithm>

namespace account
{

namespace
{

char capital(char c) { return text::toCapital(c); }

constexpr char32_t kNoCharacter = 0xFFFD; // what a byte that begins no well-formed character reads as

// Returns the character outside ASCII that "text" (UTF-8, not empty) starts with and sets "length"
// to its bytes; a byte that begins no well-formed character (a stray continuation byte, an overlong
// form, a surrogate, a code beyond U+10FFFF) reads as U+FFFD, one byte long, which is never dropped.
char32_t characterBeyondAscii(std::string_view text, std::size_t &length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    length = 1;
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (size == 0 || size > text.size())
        return kNoCharacter;
    char32_t c = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return kNoCharacter;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    const char32_t smallest = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kNoCharacter;
    length = size;
    return c;
}

// The character that a text starts with: its length in bytes, and whether the rule drops it.
struct Step {
    std::size_t length;
    bool dropped;
};

// Returns the step over the character at "at" in "text". Nearly every character is ASCII, which a
// file of a million IBANs reads without decoding.
inline Step step(std::string_view text, std::size_t at)
{
    const unsigned char first = static_cast<unsigned char>(text[at]);
    if (first < 0x80)
        return { 1, first <= '/' && isDropped(first) }; // every character the rule drops comes before "0"
    std::size_t length = 1;
    const char32_t c = characterBeyondAscii(text.substr(at), length);
    return { length, isDropped(c) };
}

// Returns "text" without what the rule drops before the first character it keeps.
std::string_view withoutLeadingDropped(std::string_view text)
{
    while (!text.empty()) {
        const Step next = step(text, 0);
        if (!next.dropped)
            break;
        text.remove_prefix(next.length);
    }
    return text;
}

// Returns whether "text" starts with "word" (capitals) in any case.
bool startsWithWord(std::string_view text, std::string_view word)
{
    return text.size() >= word.size() && std::equal(word.begin(), word.end(), text.begin(), [](char w, char t) { return w == capital(t); });
}

// Returns "text" without a leading "IBAN", "IBAN:", "IBAN-Nr." or "IBAN Nr.:" (any case, blanks
// and separators before and between the words), as invoices print it. No country's code is "IB", so no IBAN loses a character.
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

CleanText clean(std::string_view text)
{
    CleanText result;
    std::size_t size = 0; // counted apart from the result, which the compiler would store at every step
    const auto keep = [&result, &size](char c) {
        if (size < result.characters.size())
            result.characters[size] = capital(c);
        ++size;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (c > '/' || !isDropped(char32_t(c))) // every character the rule drops comes before "0"
                keep(c);
            ++i;
            continue;
        }
        const Step next = step(text, i);
        // A character that is kept goes whole, its bytes counted as characters: no digit, to be refused.
        for (std::size_t k = 0; !next.dropped && k < next.length; ++k)
            keep(text[i + k]);
        i += next.length;
    }
    result.size = size;
    return result;
}

iban::GivenIban readIban(std::string_view text)
{
    // An IBAN as files and banks write it, letters and digits alone, needs no cleaning: a file of
    // given IBANs is then checked nearly at the pace of converting accounts.
    if (!startsWithWord(text, "IBAN")) {
        if (const iban::GivenIban given = iban::readIban(text); given.reading != iban::Reading::NotAnIban)
            return given;
    }
    std::array<char, iban::kLongestIban> characters;
    std::size_t length = 0;
    text = withoutIbanWord(text);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const Step next = static_cast<unsigned char>(c) < 0x80 ? Step { 1, c <= '/' && isDropped(char32_t(c)) } : step(text, i);
        i += next.length;
        if (next.dropped)
            continue;
        if (next.length > 1 || length == characters.size())
            return {}; // a character beyond ASCII, or too long for any IBAN
        characters[length++] = c;
    }
    return iban::readIban({ characters.data(), length });
}

bool looksLikeIban(std::string_view text)
{
    const iban::GivenIban given = readIban(text);
    const std::string_view electronic = given.electronic();
    using text::isCapital, text::isDigit;
    return given.reading != iban::Reading::NotAnIban && isCapital(electronic[0]) && isCapital(electronic[1]) && isDigit(electronic[2])
        && isDigit(electronic[3]);
}

} // namespace account
