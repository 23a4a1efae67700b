// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "bundesbankfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

// The files in fixtures/ are written by fixtures/make_fixtures.py, in ISO 8859-1.
std::string fixture(const std::string &name)
{
    // Binary mode keeps CRLF line ends, NUL bytes and Latin-1 bytes exactly as stored, which
    // several cases below depend on; the macro BANKDATA_FIXTURES names the fixture folder.
    std::ifstream in(std::string(BANKDATA_FIXTURES) + "/" + name, std::ios::binary);
    // EXPECT rather than ASSERT, so a missing fixture is reported with its name and the function
    // still returns; the failed read then leaves the string empty, and the caller's own checks
    // fail as well.
    EXPECT_TRUE(in) << name;
    std::ostringstream bytes;
    // Copying the stream buffer reads the whole file in one step, whatever bytes it holds.
    bytes << in.rdbuf();
    return bytes.str();
}

// One expected bank, written as a braced row of C strings and compared field by field with a Bank
// of the parsed table; an ibanRule of -1 stands for a code with no known rule, as the older-layout
// test shows.
struct Expected {
    const char *code;
    const char *name;
    const char *place;
    const char *bic;
    const char *checkMethod;
    int ibanRule;
    bool deleted;
    const char *successor;
};

// The sizes are compared first with ASSERT, so the loop never indexes past the end of banks() when
// the table holds fewer banks than expected; rows are compared in order, so the expected list must
// follow the table's order.
void expectBanks(const bankdata::Table &table, const std::vector<Expected> &expected)
{
    ASSERT_EQ(table.banks().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected &e = expected[i];
        const bankdata::Bank &bank = table.banks()[i];
        // Each failure message carries the bank code, so a wrong field points at its row.
        SCOPED_TRACE(e.code);
        EXPECT_EQ(bank.code, e.code);
        EXPECT_EQ(bank.name, e.name);
        EXPECT_EQ(bank.place, e.place);
        EXPECT_EQ(bank.bic, e.bic);
        EXPECT_EQ(bank.checkMethod, e.checkMethod);
        EXPECT_EQ(bank.ibanRule, e.ibanRule);
        EXPECT_EQ(bank.deleted, e.deleted);
        EXPECT_EQ(bank.successor, e.successor);
    }
}

// Eleven good lines give nine banks, because the branch records of a code are folded into the one
// bank of that code.
TEST(BundesbankFile, CurrentLayout)
{
    // With no previous table the date passed in, in YYYY-MM-DD form, becomes every part of the
    // table's edition, as checked at the end of the test.
    const bankdata::ReadResult result = bankdata::readBundesbankFile(fixture("blz_2026_12_08_current.txt"), nullptr, "2026-12-08");
    ASSERT_TRUE(result.table) << result.error;
    EXPECT_EQ(result.goodLines, 11u);
    EXPECT_EQ(result.skippedLines, 0u);
    EXPECT_EQ(result.firstSkippedLine, 0u);
    // The lines carry the six-digit IBAN rule field of the 174-character layout, so the rules come
    // from the file itself.
    EXPECT_TRUE(result.carriesIbanRules);
    EXPECT_TRUE(result.error.empty());
    expectBanks(*result.table,
        {
            { "10000000", "Bundesbank", "Berlin", "MARKDEF1100", "09", 4201, false, "" },
            // The deletion flag is not set, but this edition deletes the code (change flag D).
            { "10020890", "UniCredit Bank - HypoVereinsbank", "Berlin", "HYVEDEMM488", "99", 0, true, "" },
            // The branch record in Bonn comes first; the main record's name, place and BIC count.
            { "37040044", "Commerzbank", "K\u00f6ln", "COBADEFFXXX", "13", 503, false, "" },
            { "50010060", "Postbank Ndl der Deutsche Bank", "Frankfurt am Main", "PBNKDEFFXXX", "24", 0, true, "10010010" },
            { "60050101", "Landesbank Baden-W\u00fcrttemberg", "Stuttgart", "SOLADEST600", "B8", 5001, false, "" },
            // No main record: the first branch record describes the code.
            { "70010080", "Postbank Ndl der Deutsche Bank", "M\u00fcnchen", "PBNKDEFF700", "24", 0, false, "" },
            { "73311600", "Hypo Vorarlberg Bank", "Memmingen", "", "09", 100, false, "" },
            { "76250000", "Sparkasse F\u00fcrth", "F\u00fcrth", "BYLADEM1SFU", "00", 0, false, "" },
            { "76350000", "Stadt- und Kreissparkasse Wei\u00dfenburg", "Wei\u00dfenburg i. Bay.", "BYLADEM1WUG", "00", 0, false, "" },
        });
    // In this layout the names, the check methods and the IBAN rules all come from this file, so
    // all three parts of the edition carry its date.
    const bankdata::Edition &edition = result.table->edition();
    EXPECT_EQ(edition.names, "2026-12-08");
    EXPECT_EQ(edition.checkMethods, "2026-12-08");
    EXPECT_EQ(edition.ibanRules, "2026-12-08");
}

TEST(BundesbankFile, OlderLayoutKeepsThePreviousRules)
{
    // The previous table has empty places; the places in the result are taken from the file, so
    // only the IBAN rules are carried over from this table.
    std::vector<bankdata::BankRecord> records(2);
    records[0] = { "10000000", "Bundesbank", "", "MARKDEF1100", "09", 4201, false, "" };
    records[1] = { "37040044", "Commerzbank", "", "COBADEFFXXX", "13", 503, false, "" };
    // The edition's parts are given in the order names, check methods, IBAN rules, matching the
    // three checks after the read.
    const bankdata::Table previous(std::move(records), { "2026-09-07", "2026-03-09", "2024-12-09" });

    // The file has CRLF line ends: no carriage return may end up in a text.
    const std::string bytes = fixture("blz-older-layout.txt");
    // The file's date is earlier than the previous table's names edition, yet its names and check
    // methods still replace the previous ones; only the IBAN rules, which this layout lacks, are
    // looked up by bank code in the previous table.
    const bankdata::ReadResult result = bankdata::readBundesbankFile(bytes, &previous, "2026-06-08");
    ASSERT_TRUE(result.table) << result.error;
    // Four good lines give three banks, so one code has more than one record in this fixture.
    EXPECT_EQ(result.goodLines, 4u);
    EXPECT_EQ(result.skippedLines, 0u);
    // The lines have 168 characters, without the IBAN rule field.
    EXPECT_FALSE(result.carriesIbanRules);
    expectBanks(*result.table,
        {
            { "10000000", "Bundesbank", "Berlin", "MARKDEF1100", "09", 4201, false, "" },
            { "12345679", "Neue Testbank \u00dcberlingen", "\u00dcberlingen", "NTBKDEU1XXX", "01", -1, false, "" }, // not in the previous table
            { "37040044", "Commerzbank", "K\u00f6ln", "COBADEFFXXX", "13", 503, false, "" },
        });
    EXPECT_EQ(result.table->edition().names, "2026-06-08");
    EXPECT_EQ(result.table->edition().checkMethods, "2026-06-08");
    // The rules keep the date of the table they came from, not the file's.
    EXPECT_EQ(result.table->edition().ibanRules, "2024-12-09");

    // Without a previous table there are no rules at all.
    const bankdata::ReadResult alone = bankdata::readBundesbankFile(bytes, nullptr, "2026-06-08");
    ASSERT_TRUE(alone.table);
    EXPECT_EQ(alone.table->find("10000000")->ibanRule, -1);
    EXPECT_EQ(alone.table->edition().ibanRules, "");
}

// Empty lines are neither good nor skipped: of the seven lines, two are good, three are skipped
// (the short one, the one with letters and the UTF-8 one), and two are empty.
TEST(BundesbankFile, SkipsAndCountsBadLines)
{
    // A good line, an empty one, a short one, one with letters in the bank code, one converted to
    // UTF-8, a good one and an empty CRLF line.
    const bankdata::ReadResult result = bankdata::readBundesbankFile(fixture("bad_lines.txt"), nullptr, "2026-12-08");
    ASSERT_TRUE(result.table) << result.error;
    EXPECT_EQ(result.goodLines, 2u);
    EXPECT_EQ(result.skippedLines, 3u);
    // Line numbers count from 1 and include the empty second line, so the short third line is the
    // first skipped one.
    EXPECT_EQ(result.firstSkippedLine, 3u);
    ASSERT_EQ(result.table->banks().size(), 2u);
    EXPECT_NE(result.table->find("10000000"), nullptr);
    ASSERT_NE(result.table->find("76250000"), nullptr);
    // The name is stored in Latin-1 in the file and arrives as UTF-8 in the table.
    EXPECT_EQ(result.table->find("76250000")->name, "Sparkasse F\u00fcrth");
}

// A file with no good line gives no table: the error tells an empty file apart from one whose
// lines were all skipped, and in the second case the error names the count.
TEST(BundesbankFile, RefusesAFileWithoutAGoodLine)
{
    const struct {
        const char *file;
        std::size_t skipped;
        const char *error;
    } cases[] = {
        { "empty.txt", 0, "the bank code file is empty" },
        { "no_good_line.txt", 2, "no line of the file is a record of the Bundesbank's bank code file (2 lines skipped)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const bankdata::ReadResult result = bankdata::readBundesbankFile(fixture(c.file), nullptr, "2026-12-08");
        EXPECT_FALSE(result.table);
        EXPECT_EQ(result.goodLines, 0u);
        EXPECT_EQ(result.skippedLines, c.skipped);
        EXPECT_EQ(result.error, c.error);
    }
    // A good file with a date that is none.
    const bankdata::ReadResult result = bankdata::readBundesbankFile(fixture("blz_2026_12_08_current.txt"), nullptr, "08.12.2026");
    EXPECT_FALSE(result.table);
    EXPECT_FALSE(result.error.empty());
}

// A record in the current layout: Bundesbank, Berlin, MARKDEF1100, method 09, rule 004201.
std::string goodLine()
{
    // Appends blanks up to the field width; each text passed here is shorter than its width,
    // otherwise the unsigned subtraction would wrap around.
    const auto padded = [](std::string text, std::size_t width) { return text.append(width - text.size(), ' '); };
    // Field offsets in the line: bank code 0 to 7, feature at 8, name at 9 (58 wide), place at 72
    // (35 wide), short name at 107 (27 wide), BIC at 139 (11 wide), check-digit method at 150,
    // change flag at 158, deletion flag at 159, successor at 160 (8 wide) and IBAN rule at 168 (6
    // wide), 174 characters in all.
    return "10000000"
           "1"
        + padded("Bundesbank", 58) + "10591" + padded("Berlin", 35) + padded("BBk Berlin", 27)
        + "20100"
          "MARKDEF1100"
          "09"
          "000001"
          "U"
          "0"
          "00000000"
          "004201";
}

// Replaces exactly as many bytes as it inserts, so the line keeps its 174 bytes and only the
// content of a field changes; for example, replaced(3, "O") puts a letter into the bank code.
std::string replaced(std::size_t offset, std::string_view bytes)
{
    std::string line = goodLine();
    line.replace(offset, bytes.size(), bytes);
    return line;
}

TEST(BundesbankFile, TellsGoodLinesFromBadOnes)
{
    const std::string line = goodLine();
    // Guards the offsets used by the cases: if goodLine() changed its length, every replaced()
    // case would hit another field.
    ASSERT_EQ(line.size(), 174u);
    // The cases pin down the line check: length 168 (older layout) or 174, with trailing blanks
    // allowed but not trailing letters; a blank or six-digit IBAN rule; digits in code, rule and
    // successor; feature 3 refused; single bytes of Latin-1 allowed, while UTF-8 sequences, the
    // byte 0x80, tabs, NUL, DEL and a carriage return inside a line are refused; a BIC blank, 8 or
    // 11 upper-case characters; a blank or upper-case method; only known change and deletion
    // flags.
    const struct {
        const char *what;
        std::string line;
        bool good;
    } cases[] = {
        { "174 characters", line, true },
        { "168 characters, the older layout", line.substr(0, 168), true },
        { "blanks in place of the IBAN rule", replaced(168, "      "), true },
        { "blanks after the IBAN rule", line + "   ", true },
        { "167 characters", line.substr(0, 167), false },
        { "IBAN rule cut to 3 digits", line.substr(0, 171), false },
        { "letters after the IBAN rule", line + "X", false },
        { "letter in the IBAN rule", replaced(170, "A"), false },
        { "letter in the bank code", replaced(3, "O"), false },
        { "blank in the bank code", replaced(7, " "), false },
        { "feature 3", replaced(8, "3"), false },
        { "Latin-1 u umlaut in the name", replaced(9, "M\xFCller"), true },
        { "Latin-1 A tilde and a blank", replaced(9, "\xC3 "), true },
        { "UTF-8 u umlaut in the name", replaced(9, "M\xC3\xBCller"), false },
        { "UTF-8 three-byte sequence", replaced(9, "\xE2\xA0\xA0"), false },
        { "Windows-1252 euro sign", replaced(9, "\x80"), false },
        { "tab in the name", replaced(12, "\t"), false },
        { "NUL in the place", replaced(75, std::string_view("\0", 1)), false },
        { "DEL in the short name", replaced(110, "\x7F"), false },
        { "carriage return inside the line", replaced(120, "\r"), false },
        { "8-character BIC", replaced(139, "MARKDEF1   "), true },
        { "no BIC", replaced(139, "           "), true },
        { "lower-case BIC", replaced(139, "markdef1100"), false },
        { "9-character BIC", replaced(139, "MARKDEF11  "), false },
        { "no check-digit method", replaced(150, "  "), true },
        { "lower-case check-digit method", replaced(150, "b8"), false },
        { "change flag X", replaced(158, "X"), false },
        { "deletion flag 2", replaced(159, "2"), false },
        { "letter in the successor", replaced(160, "1001001O"), false },
    };
    // Each case is read as a file of one line with no line end, so it is either counted good and
    // gives a table, or counted skipped and gives none.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bankdata::ReadResult result = bankdata::readBundesbankFile(c.line, nullptr, "2026-12-08");
        EXPECT_EQ(result.goodLines, c.good ? 1u : 0u);
        EXPECT_EQ(result.skippedLines, c.good ? 0u : 1u);
        EXPECT_EQ(result.table.has_value(), c.good);
    }
    // The texts of a good line arrive in UTF-8, without the blanks that fill their fields.
    const bankdata::ReadResult result = bankdata::readBundesbankFile(replaced(9, "M\xFCller"), nullptr, "2026-12-08");
    ASSERT_TRUE(result.table);
    EXPECT_EQ(result.table->banks()[0].name, "M\u00fcllerbank");
    EXPECT_EQ(result.table->banks()[0].place, "Berlin");
}

// A file saved as UTF-8 is named as such, whether or not its lines could be read; a Latin-1 file
// whose umlauts are no valid UTF-8 is not, even with a line converted to UTF-8 in it.
TEST(BundesbankFile, RecognisesAFileSavedAsUtf8)
{
    // Whether a file was saved as UTF-8 is judged from its bytes: a byte order mark or a valid
    // multi-byte sequence says yes, plain ASCII says no, and a single Latin-1 byte that is no
    // valid UTF-8 (such as a lone continuation byte) says no for the whole file, even when other
    // lines hold UTF-8.
    const struct {
        const char *what;
        std::string bytes;
        bool utf8;
    } cases[] = {
        { "the Latin-1 fixture", fixture("blz_2026_12_08_current.txt"), false },
        { "the UTF-8 fixture", fixture("blz_2026_12_08_utf8.txt"), true },
        { "a Latin-1 file with one line in UTF-8", fixture("bad_lines.txt"), false },
        { "ASCII only", goodLine() + "\n", false },
        { "ASCII after a byte order mark", "\xEF\xBB\xBF" + goodLine() + "\n", true },
        { "UTF-8 umlaut in a line of the right length", replaced(9, "M\xC3\xBCler") + "\n", true },
        { "a lone continuation byte", replaced(9, "M\xBCller") + "\n", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bankdata::ReadResult result = bankdata::readBundesbankFile(c.bytes, nullptr, "2026-12-08");
        EXPECT_EQ(result.savedAsUtf8, c.utf8);
    }
}

// LF, CRLF, mixed ends, a missing end after the last line and empty lines all give the same two
// good lines and nothing skipped.
TEST(BundesbankFile, LineEnds)
{
    const std::string line = goodLine();
    // A second record that differs from the first only in its bank code, so the two lines give two
    // banks.
    const std::string other = replaced(0, "37040044");
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        { "LF", line + "\n" + other + "\n" },
        { "CRLF", line + "\r\n" + other + "\r\n" },
        { "mixed", line + "\r\n" + other + "\n" },
        { "no end after the last line", line + "\n" + other },
        { "empty lines between", "\n\r\n" + line + "\n\n\r\n" + other + "\n\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bankdata::ReadResult result = bankdata::readBundesbankFile(c.bytes, nullptr, "2026-12-08");
        EXPECT_EQ(result.goodLines, 2u);
        EXPECT_EQ(result.skippedLines, 0u);
        ASSERT_TRUE(result.table);
        EXPECT_EQ(result.table->banks().size(), 2u);
        // The second bank keeps its IBAN rule even when its line ends without a line end, so the
        // last field is not cut off.
        EXPECT_EQ(result.table->banks()[1].ibanRule, 4201);
    }
    // Old Mac line ends make one long line that is no record.
    const bankdata::ReadResult result = bankdata::readBundesbankFile(line + "\r" + other + "\r", nullptr, "2026-12-08");
    EXPECT_EQ(result.skippedLines, 1u);
    EXPECT_FALSE(result.table);
}

// For one code, a branch record (feature 2, name "Filialeank"), then a main record, then a second
// main record named "Zweiter Eintrag": all three lines are good, but the single bank takes the
// name of the first main record.
TEST(BundesbankFile, FirstMainRecordOfACodeCounts)
{
    const std::string branch = replaced(8, "2Filiale");
    const std::string second = replaced(9, "Zweiter Eintrag");
    const bankdata::ReadResult result = bankdata::readBundesbankFile(branch + "\n" + goodLine() + "\n" + second + "\n", nullptr, "2026-12-08");
    ASSERT_TRUE(result.table);
    EXPECT_EQ(result.goodLines, 3u);
    ASSERT_EQ(result.table->banks().size(), 1u);
    EXPECT_EQ(result.table->banks()[0].name, "Bundesbank");
}

// Cases for taking an edition from a file name: the date may be year first or day first, with one
// kind of separator or none, anywhere in the last part of the path; a year-first reading is
// preferred; impossible dates, a 1989 date, nine digits and mixed separators give none.
TEST(FileName, Edition)
{
    const struct {
        const char *name;
        const char *edition; // nullptr: none
    } cases[] = {
        { "BLZ_20261208.txt", "2026-12-08" },
        { "blz_2026_12_08_txt.txt", "2026-12-08" },
        { "blz-2026-12-08.txt", "2026-12-08" },
        { "20240229.txt", "2024-02-29" },
        { "/home/user/Downloads/blz_20260309.txt", "2026-03-09" },
        { "C:\\Users\\user\\Downloads\\BLZ_20260309.txt", "2026-03-09" },
        { "bank_37040044_20261208.txt", "2026-12-08" }, // the bank code is no date
        { "bank_10122001_20261208.txt", "2026-12-08" }, // the year first counts before the day first
        { "blz_2026_12_0", nullptr }, // cut short at the end
        { "blz_08.12.20", nullptr },
        { "blz_2026.12.08.txt", "2026-12-08" },
        { "blz_2026_12_08 (1).txt", "2026-12-08" }, // downloaded twice
        { "2026_12_08", "2026-12-08" }, // at the very end
        { "BLZ2_20261208.txt", "2026-12-08" }, // a digit before the date
        { "Bankleitzahlen_08.12.2026.txt", "2026-12-08" }, // the day first, as Germans write it
        { "blz_08122026.txt", "2026-12-08" },
        { "blz_08-12-2026.txt", "2026-12-08" },
        { "blz_12082026.txt", "2026-08-12" }, // not a date year first, so the day is first
        { "blz_08.12-2026.txt", nullptr }, // two separators
        { "blz-aktuell-txt-data.txt", nullptr },
        { "/2026-12-08/blz.txt", nullptr }, // a folder's date is not the file's
        { "blz_20261308.txt", nullptr }, // month 13
        { "blz_20250229.txt", nullptr }, // not a leap year
        { "blz_202612081.txt", nullptr }, // nine digits
        { "blz_2026_12-08.txt", nullptr }, // two separators
        { "blz_19891231.txt", nullptr }, // before the files existed
        { "", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> edition = bankdata::editionFromFileName(c.name);
        // ASSERT stops before the optional is read when it is unexpectedly empty.
        ASSERT_EQ(edition.has_value(), c.edition != nullptr);
        if (edition)
            EXPECT_EQ(*edition, c.edition);
    }
}

// isDate accepts only YYYY-MM-DD with two-digit month and day, a real calendar day (2000 is a leap
// year, 1900 is not) and nothing after it.
TEST(FileName, IsDate)
{
    const struct {
        const char *text;
        bool date;
    } cases[] = {
        { "2026-12-08", true },
        { "2000-02-29", true },
        { "1900-02-29", false },
        { "2026-04-31", false },
        { "2026-00-10", false },
        { "2026-01-00", false },
        { "2026-1-08", false },
        { "2026_12_08", false },
        { "20261208", false },
        { "08.12.2026", false },
        { "2026-12-08 ", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bankdata::isDate(c.text), c.date);
    }
}

} // namespace
