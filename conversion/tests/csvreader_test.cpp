// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "csvreader.h"
#include "csvwriter.h"

#include <gtest/gtest.h>

#include "casename.h"

#include <string>
#include <vector>

namespace
{

struct Record {
    std::vector<std::string> fields; // raw, quotes included
    std::string lineEnd;
    bool operator==(const Record &) const = default;
};

void PrintTo(const Record &record, std::ostream *out)
{
    for (const std::string &field : record.fields)
        *out << "[" << field << "]";
    *out << (record.lineEnd == "\r\n" ? "CRLF" : record.lineEnd == "\r" ? "CR" : record.lineEnd == "\n" ? "LF" : "none");
}

// A source that hands out "text" in pieces of at most "piece" bytes, as a pipe does.
conversion::Source textSource(std::string text, std::size_t piece)
{
    return [text = std::move(text), piece, at = std::size_t(0)](char *buffer, std::size_t size) mutable {
        const std::size_t count = std::min({ size, piece, text.size() - at });
        text.copy(buffer, count, at);
        at += count;
        return std::ptrdiff_t(count);
    };
}

struct Read {
    std::vector<Record> records;
    conversion::CsvReader::Status status;
    char separator;
    bool byteOrderMark;
};

Read readAll(const std::string &text, char separator, std::size_t piece, std::size_t capacity)
{
    conversion::CsvReader reader(textSource(text, piece), separator, capacity);
    Read read;
    while ((read.status = reader.next()) == conversion::CsvReader::Status::Record) {
        Record record;
        for (std::size_t i = 0; i < reader.fieldCount(); ++i)
            record.fields.emplace_back(reader.field(i));
        record.lineEnd = reader.lineEnd();
        read.records.push_back(record);
    }
    read.separator = reader.separator();
    read.byteOrderMark = reader.hadByteOrderMark();
    return read;
}

struct ReaderCase {
    const char *name;
    std::string input;
    char forcedSeparator;
    char separator;
    std::vector<Record> records;
};

// Each case is read whole, and again in pieces through a small buffer, so that records cross
// the buffer's end at every place.
const ReaderCase readerCases[] = {
    { "semicolons", "BLZ;Konto\n37040044;532013000\n", 0, ';', { { { "BLZ", "Konto" }, "\n" }, { { "37040044", "532013000" }, "\n" } } },
    { "commas", "bank code,account\n1,2\n", 0, ',', { { { "bank code", "account" }, "\n" }, { { "1", "2" }, "\n" } } },
    { "more commas than semicolons in the header", "a;b,c,d\n1;2\n", 0, ',', { { { "a;b", "c", "d" }, "\n" }, { { "1;2" }, "\n" } } },
    { "a tie is a semicolon", "a;b,c\n", 0, ';', { { { "a", "b,c" }, "\n" } } },
    { "separators in quotes do not count", "\"a,b,c\";d\n", 0, ';', { { { "\"a,b,c\"", "d" }, "\n" } } },
    { "forced separator", "a;b,c\n", ',', ',', { { { "a;b", "c" }, "\n" } } },
    { "tab", "a\tb\n", '\t', '\t', { { { "a", "b" }, "\n" } } },
    { "tabs found from the header", "a\tb;c\td,e\n", 0, '\t', { { { "a", "b;c", "d,e" }, "\n" } } },
    { "a tie of tab and comma is a tab", "a\tb,c\n", 0, '\t', { { { "a", "b,c" }, "\n" } } },
    { "Excel's separator line names the separator", "sep=,\r\na;b,c\r\n", 0, ',', { { { "a;b", "c" }, "\r\n" } } },
    { "a separator line after a byte-order mark", "\xEF\xBB\xBFsep=\t\na;b\tc", 0, '\t', { { { "a;b", "c" }, "" } } },
    { "a separator line alone", "sep=;", 0, ';', {} },
    { "a longer first line is no separator line", "sep=;;\n", 0, ';', { { { "sep=", "", "" }, "\n" } } },
    { "quoted separator, quote and line ends", "n;k\n\"x;\"\"y\"\"\r\nz\";1\n", 0, ';', { { { "n", "k" }, "\n" }, { { "\"x;\"\"y\"\"\r\nz\"", "1" }, "\n" } } },
    { "CRLF", "a;b\r\n1;2\r\n", 0, ';', { { { "a", "b" }, "\r\n" }, { { "1", "2" }, "\r\n" } } },
    { "CR alone", "a;b\r1;2\r", 0, ';', { { { "a", "b" }, "\r" }, { { "1", "2" }, "\r" } } },
    { "byte-order mark",
        "\xEF\xBB\xBF"
        "BLZ;Konto\n",
        0, ';', { { { "BLZ", "Konto" }, "\n" } } },
    { "empty lines are records of one empty field", "a;b\n\n1;2\n\r\n", 0, ';',
        { { { "a", "b" }, "\n" }, { { "" }, "\n" }, { { "1", "2" }, "\n" }, { { "" }, "\r\n" } } },
    { "last line without an end", "a;b\n1;2", 0, ';', { { { "a", "b" }, "\n" }, { { "1", "2" }, "" } } },
    { "empty fields", ";;\n", 0, ';', { { { "", "", "" }, "\n" } } },
    { "a quote inside a field is text", "ab\"c;d\n", 0, ';', { { { "ab\"c", "d" }, "\n" } } },
    { "text after the closing quote stays in the field", "\"ab\"c;d\n", 0, ';', { { { "\"ab\"c", "d" }, "\n" } } },
    { "a quote left open runs to the end", "a;\"b\nc;d", 0, ';', { { { "a", "\"b\nc;d" }, "" } } },
    { "a quote at the very end", "a;\"\"", 0, ';', { { { "a", "\"\"" }, "" } } },
    { "nothing at all", "", 0, ';', {} },
    { "a byte-order mark alone", "\xEF\xBB\xBF", 0, ';', {} },
};

void PrintTo(const ReaderCase &c, std::ostream *out) { *out << c.name; }

class CsvReaderTest : public testing::TestWithParam<ReaderCase>
{
};

TEST_P(CsvReaderTest, ReadsRecordsAndFields)
{
    const ReaderCase &c = GetParam();
    for (const auto &[piece, capacity] : { std::pair<std::size_t, std::size_t> { 1 << 20, 1 << 20 }, { 1, 24 }, { 3, 24 }, { 7, 32 } }) {
        SCOPED_TRACE(testing::Message() << "pieces of " << piece << ", buffer of " << capacity);
        const Read read = readAll(c.input, c.forcedSeparator, piece, capacity);
        EXPECT_EQ(read.status, conversion::CsvReader::Status::End);
        EXPECT_EQ(read.separator, c.separator);
        EXPECT_EQ(read.byteOrderMark, c.input.starts_with("\xEF\xBB\xBF"));
        EXPECT_EQ(read.records, c.records);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvReaderTest, testing::ValuesIn(readerCases), CaseName());

TEST(CsvReader, KeepsTheSeparatorLineApartAndCountsLines)
{
    // Line ends inside quotes count as lines: the open quote is found on the line where it opens.
    // Windows', Unix' and old Macs' line ends (a CR alone) count alike.
    for (const std::string end : { "\r\n", "\n", "\r" }) {
        const std::string input = "sep=;" + end + "BLZ;Konto" + end + "\"a" + end + "b\";1" + end + "2,\"x" + end + end + "3;4" + end;
        for (const std::size_t piece : { std::size_t(1), std::size_t(3), input.size() }) {
            SCOPED_TRACE(testing::Message() << "line end of " << end.size() << " bytes, pieces of " << piece);
            conversion::CsvReader reader(textSource(input, piece), ',', 16);
            std::vector<std::uint64_t> lines;
            while (reader.next() == conversion::CsvReader::Status::Record)
                lines.push_back(reader.line());
            EXPECT_EQ(reader.separatorLine(), "sep=;" + end);
            EXPECT_EQ(reader.separator(), ','); // as forced
            EXPECT_EQ(lines, (std::vector<std::uint64_t> { 2, 3, 5 }));
            EXPECT_TRUE(reader.leftOpen());
            EXPECT_EQ(reader.openQuoteLine(), 5u);
        }
    }
}

TEST(CsvReader, TellsAboutARecordLongerThanItsBuffer)
{
    const Read read = readAll("a;b\n" + std::string(40, 'x') + "\n1;2\n", 0, 5, 16);
    EXPECT_EQ(read.status, conversion::CsvReader::Status::TooLong);
    EXPECT_EQ(read.records.size(), 1u);
}

TEST(CsvReader, TellsAboutAFailingSource)
{
    conversion::CsvReader reader([](char *, std::size_t) { return std::ptrdiff_t(-1); });
    EXPECT_EQ(reader.next(), conversion::CsvReader::Status::ReadError);
}

TEST(CsvReader, KeepsEveryFieldOfARecordOfTheMostFieldsKept)
{
    std::string line;
    for (std::size_t i = 0; i < conversion::CsvReader::maxFields; ++i)
        line += (i > 0 ? ";" : "") + std::to_string(i);
    conversion::CsvReader reader(textSource(line + "\n1;2\n", 1 << 20));
    ASSERT_EQ(reader.next(), conversion::CsvReader::Status::Record);
    EXPECT_EQ(reader.fieldCount(), conversion::CsvReader::maxFields);
    for (std::size_t i = 0; i < conversion::CsvReader::maxFields; ++i)
        ASSERT_EQ(reader.field(i), std::to_string(i));
    ASSERT_EQ(reader.next(), conversion::CsvReader::Status::Record);
    EXPECT_EQ(reader.record(), "1;2");
}

TEST(CsvReader, KeepsTheFirstFieldsOfAVeryWideRecord)
{
    std::string line;
    for (std::size_t i = 0; i < conversion::CsvReader::maxFields + 10; ++i)
        line += std::to_string(i) + ";";
    conversion::CsvReader reader(textSource(line + "\n", 1 << 20));
    ASSERT_EQ(reader.next(), conversion::CsvReader::Status::Record);
    EXPECT_EQ(reader.fieldCount(), conversion::CsvReader::maxFields + 11);
    EXPECT_EQ(reader.field(conversion::CsvReader::maxFields - 1), std::to_string(conversion::CsvReader::maxFields - 1));
    EXPECT_EQ(reader.field(conversion::CsvReader::maxFields), "");
}

TEST(Unquote, GivesTheValueOfAField)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "plain", "plain" },
        { "\"quoted\"", "quoted" },
        { "\"a;b\"", "a;b" },
        { "\"say \"\"hi\"\"\"", "say \"hi\"" },
        { "\"\"", "" },
        { "\"open", "open" },
        { "\"ab\"cd", "abcd" },
        { "in\"side", "in\"side" },
    };
    for (const auto &[raw, value] : cases) {
        char scratch[64];
        EXPECT_EQ(conversion::unquote(raw, scratch, sizeof scratch), value) << raw;
    }
    char small[4];
    bool cut = false;
    EXPECT_EQ(conversion::unquote("\"ab\"\"cdef\"", small, sizeof small, &cut), "ab\"c");
    EXPECT_TRUE(cut);
}

TEST(CsvWriter, QuotesOnlyWhereNeeded)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "plain", ";plain" },
        { "", ";" },
        { "a,b", ";a,b" },
        { "a;b", ";\"a;b\"" },
        { "say \"hi\"", ";\"say \"\"hi\"\"\"" },
        { "line\nbreak", ";\"line\nbreak\"" },
        { "return\r", ";\"return\r\"" },
    };
    for (const auto &[value, written] : cases) {
        std::string out;
        conversion::CsvWriter writer([&out](std::string_view text) { return out.append(text), true; }, ';', 3);
        writer.writeField(value);
        EXPECT_TRUE(writer.flush());
        EXPECT_EQ(out, written) << value;
    }
}

TEST(CsvWriter, HandsTheBufferOnWhenFullAndTellsAboutAFailingSink)
{
    std::vector<std::string> pieces;
    conversion::CsvWriter writer([&pieces](std::string_view text) { return pieces.emplace_back(text), true; }, ',', 4);
    writer.write("abcdefghij");
    writer.write('k');
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(pieces, (std::vector<std::string> { "abcd", "efgh", "ijk" }));

    conversion::CsvWriter failing([](std::string_view) { return false; }, ',');
    failing.write("x");
    EXPECT_FALSE(failing.flush());
    EXPECT_TRUE(failing.failed());
}

} // namespace
