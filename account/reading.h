// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "reader.h"

#include <array>
#include <cstddef>
#include <string_view>

// The one rule by which every input is read, whether typed, pasted, passed on the command line or
// read from a file's cell: every kind of blank (the Unicode spaces, tabs and line breaks that text
// copied from documents, PDFs and web pages has between groups) and the separators "-" "." "/"
// that people put between groups of digits are dropped; small letters become capitals; before an
// IBAN, a leading word "IBAN", "IBAN:" or "IBAN-Nr." (in any case) is dropped.
namespace account
{

// Returns whether the character "c" is a blank: Unicode's white space, no-break spaces included.
constexpr bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
        || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Returns whether the rule drops "c": a blank, or one of the separators "-" "." "/".
constexpr bool isDropped(char32_t c) { return isBlank(c) || c == '-' || c == '.' || c == '/'; }

// Up to 16 characters of a text as `clean` leaves it, and how many it had.
struct CleanText {
    std::array<char, 16> characters {};
    std::size_t size = 0; // may be more than the characters kept

    std::string_view view() const { return { characters.data(), size < characters.size() ? size : characters.size() }; }
};

// Returns "text" (UTF-8) without the characters the rule drops, with small letters made capitals.
CleanText clean(std::string_view text);

// Reads "text" (UTF-8), as the user gave it, as an IBAN by the rule, and judges it (iban/reader.h).
iban::GivenIban readIban(std::string_view text);

// Returns whether "text" (UTF-8) has the shape of an IBAN, as a pasted text is recognised: read by
// the rule, 15 to 34 letters and digits, of which the first two are letters and the next two
// digits. Whether it is valid is `readIban`'s to say.
bool looksLikeIban(std::string_view text);

} // namespace account
