// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "account.h"
#include "notetext.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using account::Note;

std::string iban(const std::array<char, 22> &form) { return { form.data(), form.size() }; }

std::vector<Note> notes(const account::Answer &a) { return { a.notes.begin(), a.notes.begin() + a.noteCount }; }

// Accounts against the built-in data, on a day when it is current. The IBANs with rules are the
// examples the Bundesbank's rules give (see ibanrules' cases).
struct Case {
    const char *name;
    const char *bankCode;
    const char *accountNumber;
    const char *iban; // "" when none may be formed
    const char *bic; // of the bank code in the IBAN
    std::vector<Note> notes;
};

const Case cases[] = {
    { "plain account, check digit right", "37040044", "0532013000", "DE89370400440532013000", "COBADEFFXXX", {} },
    { "two digits swapped", "37040044", "0532031000", "DE59370400440532031000", "COBADEFFXXX", { Note::CheckFailed } },
    { "rule pads the account", "23040022", "104414", "DE29230400220010441400", "COBADEFFXXX", { Note::RuleChangedIban } },
    { "rule replaces the bank code", "51020000", "30009963", "DE46500202000030009963", "BHFBDEFF500", { Note::RuleChangedIban } },
    { "rule forbids an IBAN", "73311600", "1234567", "", "", { Note::NoIban } },
    { "unknown bank code", "12345678", "1234567890", "DE87123456781234567890", "", { Note::BankCodeUnknown } },
    { "bank newer than the rule data", "37020411", "1234567890", "DE07370204111234567890", "TFSEDE31XXX", { Note::RuleUnknown } },
};

TEST(Answer, GermanAccounts)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const account::Answer a = account::answer(bankdata::Table::builtIn(), c.bankCode, c.accountNumber, "2026-12-13");
        EXPECT_EQ(a.formed, *c.iban != '\0');
        if (a.formed) {
            EXPECT_EQ(iban(a.iban), c.iban);
            EXPECT_EQ(a.bank ? a.bank->bic : "", c.bic);
        }
        EXPECT_EQ(notes(a), c.notes);
    }
}

TEST(Answer, BothFormsOfTheRulesIbanAndOfThePlainOne)
{
    const account::Answer a = account::answer(bankdata::Table::builtIn(), "23040022", "104414", "2026-12-13");
    EXPECT_EQ(iban(a.plainIban), "DE66230400220000104414");
    EXPECT_EQ(std::string(a.paper.data(), a.paper.size()), "DE29 2304 0022 0010 4414 00");
    EXPECT_EQ(std::string(a.plainPaper.data(), a.plainPaper.size()), "DE66 2304 0022 0000 1044 14");
    EXPECT_EQ(a.rule / 100, 5);
}

TEST(Answer, DeletedBankCodeAndOldData)
{
    std::vector<bankdata::BankRecord> records(2);
    records[0] = { "10020000", "Old Bank", "Berlin", "OLDBDEB1XXX", "09", 0, true, "10010010" };
    records[1] = { "10030000", "Closing Bank", "Berlin", "", "09", 0, true, "" };
    const bankdata::Table table(std::move(records), { "2026-03-09", "2026-03-09", "2024-12-09" });
    const account::Answer current = account::answer(table, "10020000", "123", "2026-09-08");
    EXPECT_EQ(notes(current), std::vector<Note> { Note::BankCodeDeleted });
    const account::Answer old = account::answer(table, "10030000", "123", "2026-09-09");
    EXPECT_EQ(notes(old), (std::vector<Note> { Note::BankCodeDeleted, Note::DataOutdated }));

    using account::Language;
    EXPECT_EQ(account::noteText(current, Note::BankCodeDeleted, table.edition(), Language::German), "Bankleitzahl wird gel\u00f6scht; Nachfolger: 10010010");
    EXPECT_EQ(account::noteText(old, Note::BankCodeDeleted, table.edition(), Language::English), "Bank code will be deleted");
    EXPECT_EQ(account::noteText(old, Note::DataOutdated, table.edition(), Language::German), "Bankdaten vom 09.03.2026 \u2013 bitte aktualisieren");
    EXPECT_EQ(account::noteText(old, Note::DataOutdated, table.edition(), Language::English), "Bank data of 2026-03-09 \u2013 please update");
}

TEST(NoteText, RuleAndCheckNotes)
{
    const bankdata::Table &table = bankdata::Table::builtIn();
    using account::Language;
    const account::Answer rule = account::answer(table, "23040022", "104414", "2026-12-13");
    EXPECT_EQ(account::noteText(rule, Note::RuleChangedIban, table.edition(), Language::German),
        "Nach IBAN-Regel 0005 der Bundesbank; einfache Berechnung: DE66 2304 0022 0000 1044 14");
    const account::Answer swapped = account::answer(table, "37040044", "0532031000", "2026-12-13");
    EXPECT_EQ(account::noteText(swapped, Note::CheckFailed, table.edition(), Language::German),
        "Konto-Nummer ung\u00fcltig f\u00fcr diese Bank (Pr\u00fcfziffer, Verfahren 13)");
    EXPECT_EQ(account::noteText(swapped, Note::CheckFailed, table.edition(), Language::English), "Account number fails this bank's check digit (method 13)");
    const account::Answer refused = account::answer(table, "73311600", "1234567", "2026-12-13");
    EXPECT_EQ(account::noteText(refused, Note::NoIban, table.edition(), Language::German), "F\u00fcr dieses Konto gibt es keine IBAN (IBAN-Regel 0001)");
}

TEST(NoteText, RuleNumbers)
{
    // rule * 100 + version in, the rule's four digits out; -1 (no rule) and an unknown number too.
    const std::pair<int, const char *> cases[]
        = { { 503, "0005" }, { 4201, "0042" }, { 100, "0001" }, { 0, "0000" }, { -1, "0000" }, { 123456, "1234" }, { 1234567, "12345" } };
    for (const auto &[rule, text] : cases)
        EXPECT_EQ(account::ruleNumber(rule), text) << rule;
}

TEST(Input, GermanInputIsEightAndOneToTenDigits)
{
    EXPECT_TRUE(account::isGermanInput("37040044", "1"));
    EXPECT_TRUE(account::isGermanInput("37040044", "0532013000"));
    EXPECT_FALSE(account::isGermanInput("3704004", "532013000"));
    EXPECT_FALSE(account::isGermanInput("3704004A", "532013000"));
    EXPECT_FALSE(account::isGermanInput("37040044", ""));
    EXPECT_FALSE(account::isGermanInput("37040044", "05320130001"));
    EXPECT_FALSE(account::isGermanInput("37040044", "0532 13000"));
}

TEST(Age, SixMonths)
{
    EXPECT_FALSE(account::isOutdated("2026-09-07", "2026-12-13"));
    EXPECT_FALSE(account::isOutdated("2026-06-08", "2026-12-08"));
    EXPECT_TRUE(account::isOutdated("2026-06-08", "2026-12-09"));
    EXPECT_TRUE(account::isOutdated("", "2026-12-13"));
    EXPECT_TRUE(account::isOutdated("2026-02-30", "2026-12-13"));
}

} // namespace

namespace
{

TEST(Answer, BankCodeAlone)
{
    // A bank under a rule: its bank, no IBAN, rule or check, and no note.
    const account::Answer commerzbank = account::answerForBankCode(bankdata::Table::builtIn(), "23040022", "2026-12-13");
    ASSERT_NE(commerzbank.bank, nullptr);
    EXPECT_EQ(commerzbank.bank->bic, "COBADEFFXXX");
    EXPECT_FALSE(commerzbank.formed);
    EXPECT_EQ(commerzbank.rule, -1);
    EXPECT_EQ(commerzbank.check, checkdigits::Result::UnknownMethod);
    EXPECT_TRUE(notes(commerzbank).empty());
    EXPECT_EQ(notes(account::answerForBankCode(bankdata::Table::builtIn(), "12345678", "2026-12-13")), std::vector<Note> { Note::BankCodeUnknown });

    std::vector<bankdata::BankRecord> records(1);
    records[0] = { "10020000", "Old Bank", "Berlin", "OLDBDEB1XXX", "09", 0, true, "10010010" };
    const bankdata::Table table(std::move(records), { "2026-03-09", "2026-03-09", "2024-12-09" });
    EXPECT_EQ(notes(account::answerForBankCode(table, "10020000", "2026-09-09")), (std::vector<Note> { Note::BankCodeDeleted, Note::DataOutdated }));
}

} // namespace
