// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "checkdigits.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using checkdigits::Result;

namespace
{

struct Case {
    std::string file, method, bankCode, accountNumber, expected;
};

std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> cells;
    std::istringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        cells.emplace_back();
    return cells;
}

// Reads the columns method, bank_code, account_number and expected of a case file, by their names
// in its first line. A file that cannot be read gives one case that fails and says so.
std::vector<Case> readCases(const std::string &file)
{
    std::ifstream stream(std::string(CHECKDIGITS_CASES_DIR) + "/" + file);
    std::string line;
    if (!std::getline(stream, line))
        return { Case { file, "unreadable", "", "", "file" } };
    const std::vector<std::string> header = splitTabs(line);
    const auto column = [&header](const std::string &name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name)
                return i;
        return header.size();
    };
    const std::size_t method = column("method"), bankCode = column("bank_code"), account = column("account_number"), expected = column("expected");
    std::vector<Case> cases;
    while (std::getline(stream, line)) {
        const std::vector<std::string> cells = splitTabs(line);
        const auto cell = [&cells](std::size_t i) { return i < cells.size() ? cells[i] : std::string(); };
        cases.push_back(Case { file, cell(method), cell(bankCode), cell(account), cell(expected) });
    }
    return cases;
}

std::vector<Case> allCases()
{
    // check-cases.tsv: 643 cases over the 120 methods in use or reached through them. The extra file:
    // the Bundesbank's test numbers for the 24 methods without cases there (and computed ones for 70
    // and 72, which have none), the worked examples of the method descriptions, and an example for
    // each place where a description leaves a choice.
    std::vector<Case> cases = readCases("check-cases.tsv");
    const std::vector<Case> extra = readCases("check-cases-extra.tsv");
    cases.insert(cases.end(), extra.begin(), extra.end());
    return cases;
}

const char *name(Result result)
{
    switch (result) {
    case Result::Valid:
        return "Valid";
    case Result::Invalid:
        return "Invalid";
    case Result::NotCheckable:
        return "NotCheckable";
    case Result::UnknownMethod:
        return "UnknownMethod";
    }
    return "?";
}

// Names a case in failure messages instead of its bytes.
void PrintTo(const Case &row, std::ostream *out) { *out << row.file << ": method " << row.method << ", " << row.accountNumber << " at " << row.bankCode; }

class CaseFiles : public testing::TestWithParam<Case>
{
};

// The verdict that a case file's "expected" names: "valid", "invalid" or "nocheck" (no verdict on
// this number). Every method in the files is assigned, so UnknownMethod is never expected.
std::optional<Result> expectedResult(const std::string &expected)
{
    if (expected == "valid")
        return Result::Valid;
    if (expected == "invalid")
        return Result::Invalid;
    if (expected == "nocheck")
        return Result::NotCheckable;
    return std::nullopt;
}

// The window warns on Invalid alone, but quindle-iban --verbose names the verdict, so each case gives
// exactly the verdict it expects.
TEST_P(CaseFiles, GivesTheExpectedVerdict)
{
    const Case &row = GetParam();
    const std::optional<Result> expected = expectedResult(row.expected);
    ASSERT_TRUE(expected) << row.file << ": " << row.expected;
    const Result result = checkdigits::check(row.method, row.bankCode, row.accountNumber);
    EXPECT_EQ(result, *expected) << "method " << row.method << ", account " << row.accountNumber << ", bank code " << row.bankCode << ": " << name(result)
                                 << ", expected " << row.expected;
}

INSTANTIATE_TEST_SUITE_P(Rows, CaseFiles, testing::ValuesIn(allCases()), [](const testing::TestParamInfo<Case> &info) {
    const Case &row = info.param;
    std::string name = (row.file == "check-cases.tsv" ? "" : "extra_") + row.method + "_" + row.accountNumber;
    if (!row.bankCode.empty())
        name += "_at_" + row.bankCode;
    return name;
});

// Every code from 00 to E4 but 12, in order.
std::vector<std::string> assignedCodes()
{
    std::vector<std::string> codes;
    for (const char tens : std::string("0123456789ABCDE"))
        for (char units = '0'; units <= '9'; ++units)
            if (std::string { tens, units } != "12" && std::string { tens, units } <= "E4")
                codes.push_back(std::string { tens, units });
    return codes;
}

TEST(Methods, EveryAssignedCodeIsKnown)
{
    const std::vector<std::string> codes = assignedCodes();
    ASSERT_EQ(codes.size(), 144u);
    for (const std::string &code : codes)
        EXPECT_NE(checkdigits::check(code, "13051172", "1234567890"), Result::UnknownMethod) << code;
}

TEST(Methods, UnknownCodesGiveNoVerdict)
{
    for (const char *code : { "12", "", "0", "000", "E5", "F0", "Z9", "a0", "e4", "1A", " 0", "0 " })
        EXPECT_EQ(checkdigits::check(code, "13051172", "1234567890"), Result::UnknownMethod) << '"' << code << '"';
    // The method is looked at before the account number.
    EXPECT_EQ(checkdigits::check("12", "", "x"), Result::UnknownMethod);
}

TEST(Methods, AccountNumbersThatAreNoneAreNotChecked)
{
    // Method 00 would call all zeros valid and reads digits only; method 09 checks nothing anyway.
    for (const char *account : { "", "0", "0000000000", "12345678901", "00001234567", "123456789a", "12 45", "-1234", "１２３" })
        for (const char *code : { "00", "06", "09", "52", "E4" })
            EXPECT_EQ(checkdigits::check(code, "13051172", account), Result::NotCheckable) << code << " \"" << account << '"';
}

TEST(Methods, SavingsBankNumbersNeedTheBankCode)
{
    // Eight digits at a savings bank's code: the bank code is part of the rebuilt number.
    ASSERT_EQ(checkdigits::check("52", "13051172", "43001500"), Result::Valid);
    for (const char *bankCode : { "", "1305117", "130511720", "1305117x" }) {
        EXPECT_EQ(checkdigits::check("52", bankCode, "43001500"), Result::NotCheckable) << bankCode;
        EXPECT_EQ(checkdigits::check("53", bankCode, "382432256"), Result::NotCheckable) << bankCode;
        // A ten-digit number starting with 9 goes to method 20 and needs no bank code.
        EXPECT_EQ(checkdigits::check("52", bankCode, "9876543218"), Result::Valid) << bankCode;
    }
}

TEST(Methods, LeadingZerosChangeNothing)
{
    // The methods work on the padded form, so typing the zeros or leaving them off gives one result.
    const std::array<std::string, 8> numbers = { "7", "340968", "1501824", "43001500", "382432256", "0269876545", "9290701", "99999999" };
    for (const std::string &code : assignedCodes())
        for (const std::string &number : numbers) {
            const std::string padded = std::string(10 - number.size(), '0') + number;
            std::string unpadded = number;
            unpadded.erase(0, unpadded.find_first_not_of('0'));
            EXPECT_EQ(checkdigits::check(code, "16052072", padded), checkdigits::check(code, "16052072", unpadded)) << code << " " << number;
        }
}

} // namespace
