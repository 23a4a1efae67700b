// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using conversion::Added;
using conversion::ColumnChoice;
using conversion::planColumns;
using Language = account::Language;

struct HeaderCase {
    const char *name;
    std::vector<std::string> header;
    ColumnChoice choice;
    // Expected: bank code and account columns, the given IBAN's, the columns added, the file's
    // language; or the start of the error.
    std::size_t bankCode = 0;
    std::size_t account = 0;
    std::optional<std::size_t> givenIban;
    std::vector<Added> appended;
    Language language = Language::German;
    std::string error;
};

class Headers : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(Headers, Planned)
{
    const HeaderCase &c = GetParam();
    const conversion::PlannedColumns planned = planColumns(c.header, 1, c.choice, Language::German);
    if (!c.error.empty()) {
        ASSERT_FALSE(planned.plan);
        EXPECT_EQ(planned.error.substr(0, c.error.size()), c.error);
        return;
    }
    ASSERT_TRUE(planned.plan) << planned.error;
    const conversion::ColumnPlan &plan = *planned.plan;
    EXPECT_EQ(plan.bankCode, c.bankCode);
    EXPECT_EQ(plan.account, c.account);
    EXPECT_EQ(plan.givenIban, c.givenIban);
    EXPECT_EQ(plan.appended, c.appended);
    EXPECT_EQ(plan.language, c.language);
    EXPECT_EQ(plan.width, c.header.size());
}

using conversion::BankName;
using conversion::Bic;
using conversion::Iban;
using conversion::Note;

INSTANTIATE_TEST_SUITE_P(Conversion, Headers,
    testing::Values(HeaderCase { "German names", { "Name", "BLZ", "Konto" }, {}, 1, 2, {}, { Iban, Bic, BankName, Note } },
        HeaderCase { "written as people write them", { "Bank-Leitzahl", "Konto-Nr.", "Name" }, {}, 0, 1, {}, { Iban, Bic, BankName, Note } },
        HeaderCase { "English names give English notes", { "bank code", "account number" }, {}, 0, 1, {}, { Iban, Bic, BankName, Note }, Language::English },
        HeaderCase { "--german over English names", { "bank code", "account" }, { {}, {}, false, Language::German }, 0, 1, {}, { Iban, Bic, BankName, Note } },
        HeaderCase { "the file's own columns are filled", { "Name", "BLZ", "Konto", "IBAN", "BIC", "Hinweis" }, {}, 1, 2, 3, { BankName } },
        HeaderCase { "a file of IBANs", { "Name", "IBAN" }, {}, 2, 3, 1, { Bic, BankName, Note } },
        HeaderCase { "columns named by the user", { "Mitglied", "Code", "Nummer" }, { "Code", "3", false, {} }, 1, 2, {}, { Iban, Bic, BankName, Note } },
        HeaderCase { "a named column that is not there", { "BLZ", "Konto" }, { "Bankcode", {}, false, {} }, 0, 0, {}, {}, Language::German,
            "--bank-column: die Kopfzeile hat keine Spalte \"Bankcode\"" },
        HeaderCase { "no account column", { "BLZ", "Name" }, {}, 0, 0, {}, {}, Language::German, "die Kopfzeile hat keine Spalte f\u00fcr das Konto" },
        HeaderCase { "a first row of data", { "37040044", "532013000" }, {}, 0, 0, {}, {}, Language::German, "Zeile 1 sieht wie Daten aus" },
        HeaderCase { "no header, columns by number", { "37040044", "532013000" }, { "1", "2", true, {} }, 0, 1, {}, { Iban, Bic, BankName, Note } },
        HeaderCase {
            "no header without numbers", { "37040044", "532013000" }, { "BLZ", "2", true, {} }, 0, 0, {}, {}, Language::German, "--no-header braucht" },
        HeaderCase { "one column for both", { "BLZ", "Konto" }, { "1", "BLZ", false, {} }, 0, 0, {}, {}, Language::German,
            "Bankleitzahl und Kontonummer k\u00f6nnen nicht dieselbe Spalte sein" }),
    [](const testing::TestParamInfo<HeaderCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
