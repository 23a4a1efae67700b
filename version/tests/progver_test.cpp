// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "progver.h"

#include "version_numbers.h"

#include <gtest/gtest.h>

namespace
{

struct Row {
    version::VersionNumbers numbers;
    std::u16string text;
};

class VersionTextTable : public testing::TestWithParam<Row>
{
};

TEST_P(VersionTextTable, FormatsMajorMinorAndSuffix)
{
    const Row &row = GetParam();
    EXPECT_EQ(version::VersionText(row.numbers), row.text);
}

// Every suffix row with its bounds, for Major 1 and Minor 1, then Major and Minor on their own.
const Row kRows[] = {
    { { 1, 1, 0 }, u"1.01" },
    { { 1, 1, 1 }, u"1.01a" },
    { { 1, 1, 3 }, u"1.01c" },
    { { 1, 1, 26 }, u"1.01z" },
    { { 1, 1, 27 }, u"1.01" },
    { { 1, 1, 99 }, u"1.01" },
    { { 1, 1, 100 }, u"1.01 Beta" },
    { { 1, 1, 105 }, u"1.01 Beta 5" },
    { { 1, 1, 199 }, u"1.01 Beta 99" },
    { { 1, 1, 200 }, u"1.01" },
    { { 1, 1, 254 }, u"1.01" },
    { { 1, 1, 255 }, u"1.01\u00DF" },
    { { 1, 1, 256 }, u"1.01" },
    { { 1, 1, 999 }, u"1.01" },
    { { 1, 1, 1000 }, u"1.01 Alpha" },
    { { 1, 1, 1001 }, u"1.01 Alpha 1" },
    { { 1, 1, 1010 }, u"1.01 Alpha 10" },
    { { 1, 1, 1999 }, u"1.01 Alpha 999" },
    { { 1, 1, 2000 }, u"1.01 Beta" },
    { { 1, 1, 2999 }, u"1.01 Beta 999" },
    { { 1, 1, 3000 }, u"1.01" },
    { { 1, 1, 9998 }, u"1.01" },
    { { 1, 1, 9999 }, u"1.01\u00DF" },
    { { 1, 1, 32767 }, u"1.01" },
    { { 1, 1, -1 }, u"1.01" },
    { { 1, 1, -32768 }, u"1.01" },
    { { 2, 0, 0 }, u"2.00" },
    { { 2, 10, 0 }, u"2.10" },
    { { 0, 5, 0 }, u"0.05" },
    { { 3, 123, 0 }, u"3.23" },
    { { -1, 1, 0 }, u"-1.01" },
    { { 1, -5, 0 }, u"1.-5" },
    { { 1, -12, 0 }, u"1.12" },
};

INSTANTIATE_TEST_SUITE_P(Rows, VersionTextTable, testing::ValuesIn(kRows));

TEST(ExecutableVersion, IsTheProjectVersion)
{
    // On Windows this reads the test executable's own version resource.
    const version::VersionNumbers numbers = version::ExecutableVersion();
    EXPECT_EQ(numbers.major, QUINDLE_VERSION_MAJOR);
    EXPECT_EQ(numbers.minor, QUINDLE_VERSION_MINOR);
    EXPECT_EQ(numbers.revision, QUINDLE_VERSION_REVISION);
    // The text of the project version, as CMake writes it.
    EXPECT_EQ(version::ProgVer(), u"" QUINDLE_VERSION_TEXT);
}

} // namespace
