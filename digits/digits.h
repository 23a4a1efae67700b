// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>

// Whether texts are ASCII digits, judged a word of four or eight bytes at a time, as the command
// line's input judges the bank code and account number of every row of a file of accounts.
namespace digits
{

// Returns the bytes at "bytes", as many as "Word" holds, as one word (in the machine's byte order,
// which the tests below do not depend on).
template <std::unsigned_integral Word> Word load(const char *bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Returns whether every byte of "word" is an ASCII digit, 0x30 to 0x39: its high half is 3, and
// stays 3 when 6 is added. The second test is made only after the first has passed, when every
// byte is below 0x40, so that no byte carries into the next.
template <std::unsigned_integral Word> constexpr bool isDigitWord(Word word)
{
    constexpr Word ones = Word(-1) / 0xFF; // 0x01 in every byte
    constexpr Word highHalves = ones * 0xF0, threes = ones * 0x30;
    return (word & highHalves) == threes && ((word + ones * 6) & highHalves) == threes;
}

// Returns whether "text" holds nothing but ASCII digits (an empty text does): whole words, the last
// one overlapping the one before when the length needs it.
inline bool allDigits(std::string_view text)
{
    const char *const data = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (!isDigitWord(load<std::uint64_t>(data + i)))
                return false;
        }
        return isDigitWord(load<std::uint64_t>(data + size - 8));
    }
    if (size >= 4)
        return isDigitWord(load<std::uint32_t>(data)) && isDigitWord(load<std::uint32_t>(data + size - 4));
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace digits
