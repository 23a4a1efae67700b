// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "countries.h"

#include <array>
#include <string_view>

// Reading an IBAN that the user was given, of any country, and judging it by its country's format
// (countries.h) and its check digits (ISO 7064 MOD 97-10, computed by iban.h). The tests run in
// the order of `Reading`, and the first that fails is the answer: a text that is no IBAN at all,
// then the country, the length, the account part's format, the check digits.
namespace iban
{

// What reading a text gave: a valid IBAN, or the first test it fails.
enum class Reading {
    Valid,
    NotAnIban, // a character other than a letter, digit or blank, or fewer than 15 or more than 34 letters and digits
    UnknownCountry, // the first two characters name no country of the table
    WrongLength, // not the length of the country's IBANs
    WrongFormat, // the account part does not have the country's format
    WrongCheckDigits, // the check digits are not digits, or MOD 97-10 fails
};

// The shortest and the longest IBAN of any country, in characters.
constexpr std::size_t kShortestIban = 15;
constexpr std::size_t kLongestIban = 34;

// A text read as an IBAN: its electronic form (capitals and digits, no blanks) and the verdict.
struct GivenIban {
    Reading reading = Reading::NotAnIban;
    const Country *country = nullptr; // the country of the code, from WrongLength on; else nullptr
    std::array<char, kLongestIban> characters {}; // the electronic form, when the text is an IBAN at all
    std::size_t length = 0;

    bool valid() const { return reading == Reading::Valid; }
    std::string_view electronic() const { return { characters.data(), length }; }
    std::string_view bban() const { return electronic().substr(length < 4 ? length : 4); }
};

// Returns the length in bytes of the no-break space (U+00A0, or the narrow U+202F) in UTF-8 that
// "text" starts with, else 0: text copied from web pages and documents has them between groups.
std::size_t noBreakSpaceLength(std::string_view text);

// Reads "text" (UTF-8) as an IBAN: blanks anywhere (no-break spaces too) are dropped, small letters become capitals and
// a leading word "IBAN" is skipped, so that the paper form ("IBAN DE89 3704 ...") and a typed IBAN
// read alike; then judges it.
GivenIban readIban(std::string_view text);

// Returns whether "text" (UTF-8) has the shape of an IBAN, as a pasted text is recognised: once
// blanks (and a leading word "IBAN") are dropped, 15 to 34 letters and digits, of which the first
// two are letters and the next two digits. Whether it is valid is `readIban`'s to say.
bool looksLikeIban(std::string_view text);

} // namespace iban
