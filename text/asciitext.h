// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The few things about ASCII text that every library here asks: whether a byte is a digit or a
// capital, a text in small letters, and a text in groups of four as an IBAN's paper form writes it.
// Bytes outside ASCII are none of these, whatever locale the program runs in.
namespace text
{

// Returns whether "c" is one of the digits 0-9.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns whether "c" is one of the capital letters A-Z.
constexpr bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Returns whether "c" is one of the small letters a-z.
constexpr bool isSmall(char c) { return c >= 'a' && c <= 'z'; }

// Returns whether every character of "text" is a digit (true for an empty text).
constexpr bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

// Returns "c" as a small letter when it is a capital A-Z, else "c".
constexpr char toSmall(char c) { return isCapital(c) ? char(c - 'A' + 'a') : c; }

// Returns "c" as a capital when it is a small letter a-z, else "c".
constexpr char toCapital(char c) { return isSmall(c) ? char(c - 'a' + 'A') : c; }

// Returns "text" with its capitals A-Z made small letters.
inline std::string toSmall(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) { return toSmall(c); });
    return result;
}

// Writes "text" to "out" in groups of four characters separated by a blank, none after the last
// group; returns the end of what it wrote, 5 characters for every 4 of "text" at the most.
inline char *writeInGroupsOfFour(std::string_view text, char *out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            *out++ = ' ';
        *out++ = text[i];
    }
    return out;
}

} // namespace text
