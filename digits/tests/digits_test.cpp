// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "digits.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Every length from 0 to 20, all digits, and then each place in turn holding a byte that is not
// one: those beside the digits ('/' and ':'), one whose low half looks like a digit ('y' is 0x79),
// the last ones of the high half 3 ('?'), a zero byte, DEL, and bytes above 0x7F, which would
// carry into the next byte if the second test were made on its own.
TEST(AllDigits, JudgesEveryPlaceOfEveryLength)
{
    const char notDigits[] = { '/', ':', '?', 'y', '\0', '\x7F', '\xB5', '\xF9', '\xFF', ' ', 'a' };
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += char('0' + (i * 7 + 3) % 10);
        EXPECT_TRUE(digits::allDigits(text)) << text;
        for (std::size_t place = 0; place < length; ++place) {
            for (const char c : notDigits) {
                std::string changed = text;
                changed[place] = c;
                EXPECT_FALSE(digits::allDigits(changed)) << "length " << length << ", byte " << int(static_cast<unsigned char>(c)) << " at " << place;
            }
        }
    }
}

// The word test itself, on words of both sizes, against the byte test it stands for.
TEST(IsDigitWord, AgreesWithTheBytesOfTheWord)
{
    for (int byte = 0; byte < 256; ++byte) {
        const bool digit = byte >= '0' && byte <= '9';
        for (int place = 0; place < 8; ++place) {
            char bytes[8] = { '1', '2', '3', '4', '5', '6', '7', '8' };
            bytes[place] = char(byte);
            EXPECT_EQ(digits::isDigitWord(digits::load<std::uint64_t>(bytes)), digit) << byte << " at " << place;
            if (place < 4)
                EXPECT_EQ(digits::isDigitWord(digits::load<std::uint32_t>(bytes)), digit) << byte << " at " << place;
        }
    }
}

} // namespace
