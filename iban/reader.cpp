// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "reader.h"

#include "iban.h"

#include <array>
#include <cstdint>

namespace iban
{

namespace
{

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What each byte of a given text is read as: a digit or capital letter itself, a small letter its
// capital, a blank a blank (dropped), anything else 0 (no IBAN). One look per character, as
// checking a million IBANs should cost not much more than converting a million accounts.
constexpr std::array<char, 256> kReadAs = [] {
    std::array<char, 256> readAs {};
    readAs[' '] = ' ';
    for (char c = '0'; c <= '9'; ++c)
        readAs[std::uint8_t(c)] = c;
    for (char c = 'A'; c <= 'Z'; ++c) {
        readAs[std::uint8_t(c)] = c;
        readAs[std::uint8_t(c - 'A' + 'a')] = c;
    }
    return readAs;
}();

// Drops the word "IBAN" and a blank from the start of "text", as ISO 13616's paper form begins
// ("IBAN DE89 3704 ..."); no country's code is "IB", so nothing else is read differently.
std::string_view withoutIbanWord(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos || text.size() - start < 5 || text[start + 4] != ' ')
        return text;
    for (std::size_t i = 0; i < 4; ++i) {
        if ((text[start + i] & ~0x20) != "IBAN"[i])
            return text;
    }
    return text.substr(start + 5);
}

} // namespace

std::size_t noBreakSpaceLength(std::string_view text)
{
    if (text.starts_with("\xC2\xA0"))
        return 2;
    return text.starts_with("\xE2\x80\xAF") ? 3 : 0;
}

GivenIban readIban(std::string_view text)
{
    GivenIban given;
    text = withoutIbanWord(text);
    std::size_t length = 0; // counted apart from the result, which the compiler would store at every step
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char readAs = kReadAs[std::uint8_t(text[i])];
        if (readAs == ' ')
            continue;
        if (readAs == 0) {
            const std::size_t blank = noBreakSpaceLength(text.substr(i));
            if (blank == 0)
                return {}; // not an IBAN
            i += blank - 1;
            continue;
        }
        if (length == kLongestIban)
            return {};
        given.characters[length++] = readAs;
    }
    if (length < kShortestIban)
        return {};
    given.length = length;

    const std::string_view electronic = given.electronic();
    given.country = findCountry(electronic.substr(0, 2));
    if (!given.country)
        given.reading = Reading::UnknownCountry;
    else if (given.length != std::size_t(given.country->length))
        given.reading = Reading::WrongLength;
    else if (!matchesBban(*given.country, given.bban()))
        given.reading = Reading::WrongFormat;
    else if (!isDigit(electronic[2]) || !isDigit(electronic[3]) || checkRemainder(electronic) != 1)
        given.reading = Reading::WrongCheckDigits;
    else
        given.reading = Reading::Valid;
    return given;
}

bool looksLikeIban(std::string_view text)
{
    const GivenIban given = readIban(text);
    const std::string_view electronic = given.electronic();
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return given.reading != Reading::NotAnIban && isCapital(electronic[0]) && isCapital(electronic[1]) && isDigit(electronic[2]) && isDigit(electronic[3]);
}

} // namespace iban
