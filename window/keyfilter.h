// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What the input boxes let through of a typed character, by its 16-bit signed character code:
// control characters (1-31) pass, small letters become capitals, capital letters pass, digits
// pass where the box takes them; everything else gives 0, the code of a refused key.
enum class KeyFilter {
    DigitsAndLetters, // bank code and account number
    LettersOnly, // country code
};

// Returns the code that "code" becomes in a box that takes "filter".
constexpr std::int16_t filterKeyCode(std::int16_t code, KeyFilter filter)
{
    if (code >= 1 && code <= 31)
        return code;
    if (code >= '0' && code <= '9')
        return filter == KeyFilter::DigitsAndLetters ? code : 0;
    if (code >= 'A' && code <= 'Z')
        return code;
    if (code >= 'a' && code <= 'z')
        return std::int16_t(code - 32);
    return 0;
}
