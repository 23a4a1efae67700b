// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "bankdata.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Expected values from data/banks.tsv (the Bundesbank's bank code file of 2026-09-07).
struct Lookup {
    const char *code;
    bool known;
    const char *name;
    const char *bic;
    const char *checkMethod;
    int ibanRule;
};

const Lookup lookups[] = {
    { "37040044", true, "Commerzbank", "COBADEFFXXX", "13", 503 },
    { "10000000", true, "Bundesbank", "MARKDEF1100", "09", 4201 },
    { "73311600", true, "Hypo Vorarlberg Bank", "", "09", 100 }, // listed without a BIC
    { "37020411", true, "TOYOTA Kreditbank (GF EG)", "TFSEDE31XXX", "", -1 }, // newer than the rule and method data
    { "12345678", false },
    { "3704004", false }, // 7 digits
    { "370400440", false }, // 9 digits
    { "3704004A", false },
    { "", false },
};

TEST(BuiltInTable, Lookups)
{
    const bankdata::Table &table = bankdata::Table::builtIn();
    for (const Lookup &l : lookups) {
        SCOPED_TRACE(l.code);
        const bankdata::Bank *bank = table.find(l.code);
        ASSERT_EQ(bank != nullptr, l.known);
        if (!bank)
            continue;
        EXPECT_EQ(bank->code, l.code);
        if (l.name)
            EXPECT_EQ(bank->name, l.name);
        if (l.bic)
            EXPECT_EQ(bank->bic, l.bic);
        EXPECT_EQ(bank->checkMethod, l.checkMethod);
        EXPECT_EQ(bank->ibanRule, l.ibanRule);
        EXPECT_TRUE(bank->place.empty());
        EXPECT_FALSE(bank->deleted);
    }
}

TEST(BuiltInTable, HoldsEveryBankCodeOnceInOrder)
{
    const auto banks = bankdata::Table::builtIn().banks();
    EXPECT_EQ(banks.size(), 3543u);
    EXPECT_TRUE(std::adjacent_find(banks.begin(), banks.end(), [](const auto &a, const auto &b) { return a.code >= b.code; }) == banks.end());
    // Umlauts arrive as UTF-8.
    const bankdata::Bank *bank = bankdata::Table::builtIn().find("60050009");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->name, "ZV Landesbank Baden-W\u00fcrttemberg ISE");
}

TEST(BuiltInTable, Edition)
{
    const bankdata::Edition &edition = bankdata::Table::builtIn().edition();
    EXPECT_EQ(edition.names, "2026-09-07");
    EXPECT_EQ(edition.checkMethods, "2026-03-09");
    EXPECT_EQ(edition.ibanRules, "2024-12-09");
}

TEST(OwnedTable, SortsAndKeepsTheFirstRecordOfACode)
{
    std::vector<bankdata::BankRecord> records(5);
    records[0] = { "50010517", "ING-DiBa", "Frankfurt am Main", "INGDDEFFXXX", "C9", 0, false, "" };
    records[1] = { "10020000", "Old Bank", "Berlin", "", "09", -1, true, "10010010" };
    records[2] = { "50010517", "Duplicate", "", "", "", -1, false, "" };
    // No bank code: left out, so that the codes searched as numbers stay in order.
    records[3] = { "1002000", "Seven Digits", "", "", "", -1, false, "" };
    records[4] = { "1002000A", "A Letter", "", "", "", -1, false, "" };
    bankdata::Table table(std::move(records), { "2026-12-08", "2026-12-08", "2024-12-09" });
    ASSERT_EQ(table.banks().size(), 2u);
    EXPECT_EQ(table.banks()[0].code, "10020000");
    EXPECT_EQ(table.find("1002000A"), nullptr);
    EXPECT_EQ(table.find("10020001"), nullptr);
    EXPECT_EQ(table.find("60000000"), nullptr); // past the last code
    const bankdata::Bank *ing = table.find("50010517");
    ASSERT_NE(ing, nullptr);
    EXPECT_EQ(ing->name, "ING-DiBa");
    EXPECT_EQ(ing->place, "Frankfurt am Main");
    const bankdata::Bank *old = table.find("10020000");
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->deleted);
    EXPECT_EQ(old->successor, "10010010");
    // Moving the table keeps its views valid.
    const bankdata::Table moved = std::move(table);
    EXPECT_EQ(moved.find("50010517")->bic, "INGDDEFFXXX");
}

} // namespace
