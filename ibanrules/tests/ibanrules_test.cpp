// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "ibanrules.h"

#include "bankdata.h"
#include "iban.h"
#include "ibanrules_internal.h"
#include "rulecases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Every allocation of the test program is counted, to show that applying a rule makes none.
namespace
{
std::size_t allocations = 0;
}

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace
{

const bankdata::Table &table() { return bankdata::Table::builtIn(); }

template <std::size_t N> std::string text(const std::array<char, N> &digits) { return std::string(digits.data(), N); }

// The IBAN that the outcome stands for, as the program forms it.
std::string ibanOf(const ibanrules::Outcome &outcome)
{
    const iban::Iban22 computed = iban::compute22("DE", text(outcome.bankCode), text(outcome.accountNumber));
    return std::string(computed.electronic.data(), computed.electronic.size());
}

std::vector<std::string> split(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// One line of rule-cases.tsv or own-rule-cases.tsv (see the header line of either).
struct RuleCase {
    std::string file;
    int line = 0;
    std::string bankCode;
    std::string accountNumber;
    std::string rule;
    std::string expected; // an IBAN, or NONE
    std::string expectedBic; // empty where the case states none
    std::string bankRule; // the rule the bank data gives the bank code, empty when it is not there
    std::string note;
};

void PrintTo(const RuleCase &c, std::ostream *out) { *out << c.file << ':' << c.line << ' ' << c.bankCode << " / " << c.accountNumber << " rule " << c.rule; }

std::vector<RuleCase> readCases(std::string_view tsv, const char *file)
{
    std::vector<RuleCase> cases;
    const std::vector<std::string> lines = split(tsv, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) { // line 1 names the columns
        if (lines[i].empty())
            continue;
        const std::vector<std::string> f = split(lines[i], '\t');
        EXPECT_EQ(f.size(), 9u) << file << ':' << i + 1;
        if (f.size() == 9)
            cases.push_back({ file, int(i + 1), f[0], f[1], f[2], f[3], f[4], f[5], f[8] });
    }
    return cases;
}

std::vector<RuleCase> allCases()
{
    std::vector<RuleCase> cases = readCases(ruleCases, "rule-cases.tsv");
    const std::vector<RuleCase> own = readCases(ownRuleCases, "own-rule-cases.tsv");
    cases.insert(cases.end(), own.begin(), own.end());
    return cases;
}

class RuleCases : public testing::TestWithParam<RuleCase>
{
};

// Where a case gives an alternative result (alt= in its note), the main one is asserted.
TEST_P(RuleCases, FormIbanOrRefuse)
{
    const RuleCase &c = GetParam();
    // The bank's own rule is found through the bank data; any other is forced onto the bank code.
    const bool forced = c.rule != c.bankRule;
    const int rule = std::stoi(c.rule);
    const ibanrules::Outcome outcome = ibanrules::apply(table(), c.bankCode, c.accountNumber, forced ? std::optional<int>(rule) : std::nullopt);

    EXPECT_EQ(outcome.status, ibanrules::RuleStatus::Known);
    EXPECT_EQ(outcome.rule, rule);
    if (c.expected == "NONE") {
        EXPECT_FALSE(outcome.formed);
        EXPECT_NE(outcome.refusal, ibanrules::Refusal::None);
        return;
    }
    ASSERT_TRUE(outcome.formed);
    EXPECT_EQ(outcome.refusal, ibanrules::Refusal::None);
    EXPECT_EQ(ibanOf(outcome), c.expected);
    if (!c.expectedBic.empty()) {
        const bankdata::Bank *bank = table().find(text(outcome.bankCode));
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(bank->bic, c.expectedBic);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, RuleCases, testing::ValuesIn(allCases()), [](const testing::TestParamInfo<RuleCase> &info) {
    const RuleCase &c = info.param;
    return (c.file == "rule-cases.tsv" ? "line" : "own") + std::to_string(c.line) + "_rule" + c.rule + "_" + c.bankCode + "_" + c.accountNumber;
});

// How the rule was found, or why none applied.
struct StatusCase {
    const char *bankCode;
    const char *accountNumber;
    std::optional<int> forcedRule;
    ibanrules::RuleStatus status;
    int rule;
    const char *iban;
};

const StatusCase statusCases[] = {
    { "37040044", "1234567890", std::nullopt, ibanrules::RuleStatus::Known, 503, "DE14370400441234567890" },
    // Not in the bank data: the plain computation, no rule.
    { "12345678", "104414", std::nullopt, ibanrules::RuleStatus::NoRuleInData, -1, "DE74123456780000104414" },
    // In the bank data, but newer than its rules.
    { "37020411", "104414", std::nullopt, ibanrules::RuleStatus::NoRuleInData, -1, "DE91370204110000104414" },
    // Rule numbers a later bank code file might bring: a new rule, and a new version of a known one.
    { "23040022", "104414", 5800, ibanrules::RuleStatus::UnknownRule, 5800, "DE66230400220000104414" },
    { "23040022", "104414", 504, ibanrules::RuleStatus::UnknownRule, 504, "DE66230400220000104414" },
    // A forced rule applies to a bank code that is not in the data as well.
    { "12345678", "3180567890", 3200, ibanrules::RuleStatus::Known, 3200, "DE58700202703180567890" },
};

TEST(Apply, FindsTheRuleOrFallsBackToThePlainComputation)
{
    for (const StatusCase &c : statusCases) {
        SCOPED_TRACE(std::string(c.bankCode) + " / " + c.accountNumber);
        const ibanrules::Outcome outcome = ibanrules::apply(table(), c.bankCode, c.accountNumber, c.forcedRule);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.rule, c.rule);
        EXPECT_TRUE(outcome.formed);
        EXPECT_EQ(ibanOf(outcome), c.iban);
    }
}

// The kinds of refusal the window puts into words.
struct RefusalCase {
    const char *bankCode;
    const char *accountNumber;
    ibanrules::Refusal refusal;
};

const RefusalCase refusalCases[] = {
    { "73311600", "1234567890", ibanrules::Refusal::NoIbanForBank }, // rule 0001
    { "12080000", "998761700", ibanrules::Refusal::AccountRefused }, // rule 0005, refused range
    { "85020086", "847321750", ibanrules::Refusal::AccountRefused }, // rule 0032
    { "21050000", "900000", ibanrules::Refusal::AccountRefused }, // rule 0036
    { "10000000", "40412000", ibanrules::Refusal::AccountRefused }, // rule 0042
    { "23070700", "1800", ibanrules::Refusal::AccountLength }, // rule 0020, four digits
    { "23070700", "1415900000", ibanrules::Refusal::AccountLength }, // rule 0020, ten digits
    { "23070700", "12345678", ibanrules::Refusal::AccountCheckFails }, // rule 0020
    { "1001001", "1", ibanrules::Refusal::BadInput },
    { "100100100", "1", ibanrules::Refusal::BadInput },
    { "1001001A", "1", ibanrules::Refusal::BadInput },
    { "10010010", "", ibanrules::Refusal::BadInput },
    { "10010010", "12345678901", ibanrules::Refusal::BadInput },
    { "10010010", "12 34", ibanrules::Refusal::BadInput },
    { "10010010", "-1", ibanrules::Refusal::BadInput },
    // The bytes beside the digits ('/' 0x2F, ':' 0x3A), bytes whose low half is a digit's ('y' 0x79), and
    // non-ASCII bytes, at the first and the last place of either field.
    { ":0010010", "1", ibanrules::Refusal::BadInput },
    { "1001001/", "1", ibanrules::Refusal::BadInput },
    { "10010010", "/234567890", ibanrules::Refusal::BadInput },
    { "10010010", "123456789:", ibanrules::Refusal::BadInput },
    { "10010010", "12345y789", ibanrules::Refusal::BadInput },
    { "10010010", "12345678\xB9", ibanrules::Refusal::BadInput },
    { "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0", "1", ibanrules::Refusal::BadInput },
    { "10010010", "\xF9", ibanrules::Refusal::BadInput },
    { "10010010", "123456789\xD6", ibanrules::Refusal::BadInput },
};

TEST(Apply, SaysWhyNoIbanMayBeFormed)
{
    for (const RefusalCase &c : refusalCases) {
        SCOPED_TRACE(std::string(c.bankCode) + " / " + c.accountNumber);
        const ibanrules::Outcome outcome = ibanrules::apply(table(), c.bankCode, c.accountNumber);
        EXPECT_FALSE(outcome.formed);
        EXPECT_EQ(outcome.refusal, c.refusal);
    }
}

// What the check-digit warning and the note about a changed result need.
struct FlagCase {
    const char *bankCode;
    const char *accountNumber;
    bool changed;
    const char *checkBankCode;
    bool validDespiteCheck;
};

const FlagCase flagCases[] = {
    { "10010010", "1234567890", false, "10010010", false }, // plain
    { "23040022", "0010441400", false, "23040022", false }, // the rule keeps what was entered in full
    { "23040022", "104414", true, "23040022", false }, // account number changed
    { "51020000", "30009963", true, "51020000", false }, // bank code changed; its method stays the entered one's
    { "55050000", "35000", true, "60050101", false }, // the new number belongs to the new bank
    { "55050000", "123456", false, "55050000", false }, // not in the rule's table
    { "35060190", "55111", false, "35060190", true }, // rule 0026
    { "35060190", "8090100", false, "35060190", true }, { "35060199", "0000055111", false, "35060199", true },
    { "35060190", "55112", false, "35060190", false }, { "32060362", "3333", false, "32060362", true }, // rule 0027
    { "32060362", "4444", false, "32060362", true }, { "32060362", "5555", false, "32060362", false },
    { "12080000", "9980000", false, "12080000", false }, // refused after "00" was appended: nothing changed to show
};

TEST(Apply, TellsWhatChangedAndWhichMethodJudgesTheAccount)
{
    for (const FlagCase &c : flagCases) {
        SCOPED_TRACE(std::string(c.bankCode) + " / " + c.accountNumber);
        const ibanrules::Outcome outcome = ibanrules::apply(table(), c.bankCode, c.accountNumber);
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(text(outcome.checkBankCode), c.checkBankCode);
        EXPECT_EQ(outcome.validDespiteCheck, c.validDespiteCheck);
    }
}

// The ends of the ranges and lengths the rules decide by, and one number outside each end.
struct EdgeCase {
    const char *bankCode;
    const char *accountNumber;
    const char *expected; // the account number in the IBAN, or NONE
};

const EdgeCase edgeCases[] = {
    // Commerzbank, method 13: six and seven digits lack the sub-account number.
    { "23040022", "12345", "0000012345" },
    { "23040022", "123456", "0012345600" },
    { "23040022", "1234567", "0123456700" },
    { "23040022", "12345678", "0012345678" },
    // Commerzbank, method 76: five to eight digits may lack it.
    { "26580070", "1234", "0000001234" },
    { "26580070", "12345", "0001234500" },
    { "26580070", "123456789", "0123456789" },
    // Commerzbank, refused range of an excluded bank code, also when reached by appending "00".
    { "12080000", "997999999", "0997999999" },
    { "12080000", "998000000", "NONE" },
    { "12080000", "999499999", "NONE" },
    { "12080000", "999500000", "0999500000" },
    { "12080000", "9980000", "NONE" },
    // HypoVereinsbank's refused range.
    { "85020086", "799999999", "0799999999" },
    { "85020086", "800000000", "NONE" },
    { "85020086", "899999999", "NONE" },
    { "85020086", "900000000", "0900000000" },
    // Hamburg Commercial Bank's ranges.
    { "21050000", "99999", "NONE" },
    { "21050000", "100000", "0100000000" },
    { "21050000", "899999", "0899999000" },
    { "21050000", "29999999", "NONE" },
    { "21050000", "30000000", "0030000000" },
    { "21050000", "59999999", "0059999999" },
    { "21050000", "60000000", "NONE" },
    { "21050000", "99999999", "NONE" },
    { "21050000", "100000000", "0100000000" },
    { "21050000", "899999999", "0899999999" },
    { "21050000", "900000000", "NONE" },
    { "21050000", "1000000000", "1000000000" },
    { "21050000", "1999999999", "1999999999" },
    { "21050000", "2000000000", "NONE" },
    { "21050000", "2999999999", "NONE" },
    { "21050000", "3000000000", "3000000000" },
    { "21050000", "7099999999", "7099999999" },
    { "21050000", "7100000000", "NONE" },
    { "21050000", "8499999999", "NONE" },
    { "21050000", "8500000000", "8500000000" },
    { "21050000", "8599999999", "8599999999" },
    { "21050000", "8600000000", "NONE" },
    { "21050000", "8999999999", "NONE" },
    { "21050000", "9000000000", "9000000000" },
    { "21050000", "9999999999", "9999999999" },
    // The Bundesbank's allowed numbers.
    { "10000000", "50461999", "NONE" },
    { "10000000", "50462000", "0050462000" },
    { "10000000", "50463999", "0050463999" },
    { "10000000", "50464000", "NONE" },
    { "10000000", "50468999", "NONE" },
    { "10000000", "50469000", "0050469000" },
    { "10000000", "50469999", "0050469999" },
    { "10000000", "50470000", "NONE" },
    { "10000000", "1004400000", "NONE" },
    { "10000000", "1004499999", "1004499999" },
    { "10000000", "1004500000", "NONE" },
    { "10000000", "40400999", "NONE" },
    { "10000000", "40401000", "0040401000" },
    { "10000000", "404010000", "NONE" },
    // Openbank: only eight digits are right-filled.
    { "10033300", "1234567", "0001234567" },
    { "10033300", "123456789", "0123456789" },
    // Société Générale: only ten digits lose their fourth.
    { "51210800", "230567890", "0230567890" },
};

TEST(Apply, RangeAndLengthEdges)
{
    for (const EdgeCase &c : edgeCases) {
        SCOPED_TRACE(std::string(c.bankCode) + " / " + c.accountNumber);
        const ibanrules::Outcome outcome = ibanrules::apply(table(), c.bankCode, c.accountNumber);
        EXPECT_EQ(outcome.formed ? text(outcome.accountNumber) : "NONE", c.expected);
    }
}

// The rules run on every key stroke and, in the command-line tool, millions of times a second.
TEST(Apply, AllocatesNoMemory)
{
    const bankdata::Table &banks = table(); // built once, before counting
    const std::size_t before = allocations;
    int formed = 0;
    for (const bankdata::Bank &bank : banks.banks()) {
        for (const char *account : { "1", "9999", "104414", "9980000", "40402000", "3200000012", "1234567890" }) {
            formed += ibanrules::apply(banks, bank.code, account).formed;
            formed += ibanrules::apply(banks, bank.code, account, 5300).formed;
        }
    }
    formed += ibanrules::apply(banks, "12345678", "123").formed + ibanrules::apply(banks, "1234", "x").formed;
    EXPECT_EQ(allocations, before);
    EXPECT_GT(formed, 0);
}

std::array<char, 10> padded(std::string_view digits)
{
    std::array<char, 10> account;
    account.fill('0');
    std::copy(digits.begin(), digits.end(), account.end() - digits.size());
    return account;
}

// The Bundesbank's examples for rule 0020, as its rule document lists them.
TEST(Method63Core, BundesbankExamples)
{
    for (const char *number : { "38150900", "600103660", "39101181", "5600200", "75269100", "3700246", "6723143", "5719083", "571908300", "8007759",
             "800775900", "350002200", "900004300" })
        EXPECT_TRUE(ibanrules::internal::passesMethod63Core(padded(number))) << number;
    for (const char *number : { "370024600", "672314300", "3500022", "9000043", "123456700", "94012341", "5073321010", "1234517892", "987614325" })
        EXPECT_FALSE(ibanrules::internal::passesMethod63Core(padded(number))) << number;
}

TEST(Method76Core, AccountTypeWeightsAndRemainderTen)
{
    EXPECT_TRUE(ibanrules::internal::passesMethod76Core(padded("1186103")));
    EXPECT_TRUE(ibanrules::internal::passesMethod76Core(padded("732502200")));
    EXPECT_FALSE(ibanrules::internal::passesMethod76Core(padded("7325022")));
    EXPECT_FALSE(ibanrules::internal::passesMethod76Core(padded("99021000")));
    // Same digits behind an account type the method does not know (1, 2, 3, 5), and a known one.
    EXPECT_FALSE(ibanrules::internal::passesMethod76Core(padded("5732502200")));
    EXPECT_TRUE(ibanrules::internal::passesMethod76Core(padded("4732502200")));
    // A remainder of 10 matches no check digit.
    for (const char *number : { "5000", "5100", "5900" })
        EXPECT_FALSE(ibanrules::internal::passesMethod76Core(padded(number))) << number;
}

} // namespace
