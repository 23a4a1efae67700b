// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "asciitext.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{

TEST(AsciiText, ClassifiesEveryByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        SCOPED_TRACE(byte);
        EXPECT_EQ(text::isDigit(c), byte >= '0' && byte <= '9');
        EXPECT_EQ(text::isCapital(c), byte >= 'A' && byte <= 'Z');
        EXPECT_EQ(text::isSmall(c), byte >= 'a' && byte <= 'z');
        // Only the 26 letters change case; a byte beyond ASCII (an umlaut's in Windows-1252) stays.
        EXPECT_EQ(text::toSmall(c), text::isCapital(c) ? char(byte + 32) : c);
        EXPECT_EQ(text::toCapital(c), text::isSmall(c) ? char(byte - 32) : c);
    }
}

TEST(AsciiText, TextInSmallLettersAndAllDigits)
{
    EXPECT_EQ(text::toSmall("UTF-8"), "utf-8");
    EXPECT_EQ(text::toSmall("Windows-1252 \xC4"), "windows-1252 \xC4");
    EXPECT_EQ(text::toSmall(""), "");
    EXPECT_TRUE(text::allDigits("0123456789"));
    EXPECT_TRUE(text::allDigits(""));
    EXPECT_FALSE(text::allDigits("1234A"));
    EXPECT_FALSE(text::allDigits("12 34"));
}

TEST(AsciiText, GroupsOfFour)
{
    const struct {
        std::string_view text, grouped;
    } cases[] = {
        { "", "" },
        { "DE", "DE" },
        { "DE08", "DE08" },
        { "DE087", "DE08 7" },
        { "DE08700901001234567890", "DE08 7009 0100 1234 5678 90" },
        { "AT611904300234573201", "AT61 1904 3002 3457 3201" },
    };
    for (const auto &[input, grouped] : cases) {
        std::array<char, 64> out;
        const char *end = text::writeInGroupsOfFour(input, out.data());
        EXPECT_EQ(std::string_view(out.data(), std::size_t(end - out.data())), grouped) << input;
    }
}

} // namespace
