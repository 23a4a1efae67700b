// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "session.h"
#include "sessioncases.h"

#include <gtest/gtest.h>

namespace
{

using sessioncases::Action;

account::Box boxOf(sessioncases::Box box)
{
    switch (box) {
    case sessioncases::Box::Country:
        return account::Box::Country;
    case sessioncases::Box::BankCode:
        return account::Box::BankCode;
    case sessioncases::Box::AccountNumber:
        break;
    }
    return account::Box::AccountNumber;
}

const account::Data &current()
{
    static const account::Data data(bankdata::Table::builtIn(), "2026-12-13");
    return data;
}

// Plays "step" on "session" as the window hands its events on: a box typed into key by key while
// it has the focus, a paste that is no IBAN inserted into the box as the rule reads it.
void play(account::Session &session, const sessioncases::Step &step, std::string &copied)
{
    const std::string_view text = step.text ? step.text : "";
    switch (step.action) {
    case Action::Type:
        for (std::size_t length = 1; length <= text.size(); ++length)
            session.changed(boxOf(step.box), text.substr(0, length), true);
        return;
    case Action::Paste:
        if (!session.pasted(text))
            session.changed(boxOf(step.box), account::clean(text).view(), true);
        return;
    case Action::Leave:
        session.left(account::Box::AccountNumber);
        return;
    case Action::Copy: {
        const account::CopyAnswer answer = session.copy();
        copied = answer.action == account::CopyAnswer::Action::Copy ? answer.iban : "";
        return;
    }
    }
}

TEST(Session, ShowsAndCopiesAfterEachStepWhatTheTableSays)
{
    for (const sessioncases::Case &sequence : sessioncases::cases()) {
        SCOPED_TRACE(sequence.name);
        account::Session session(current(), account::Language::German);
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const sessioncases::Step &step = sequence.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            std::string copied;
            play(session, step, copied);
            const account::View &view = session.view();
            EXPECT_EQ(view.iban, step.iban);
            if (step.note)
                EXPECT_NE(view.note.find(step.note), std::string::npos) << view.note;
            else
                EXPECT_EQ(view.note, "");
            EXPECT_EQ(view.noteWarns, step.warns) << view.note;
            if (step.copied)
                EXPECT_EQ(copied, step.copied);
        }
    }
}

TEST(Session, NewBankDataJudgesThePastedIbanAnewAndAsksAgain)
{
    account::Session session(current(), account::Language::German);
    session.pasted("DE46 5023 0800 0001 2345 67"); // Ikano Bank: only the bank can confirm it
    EXPECT_EQ(session.copy().action, account::CopyAnswer::Action::ShowWarning);
    // A bank code file without the bank: its IBAN is no longer accepted, and nothing is copied.
    const bankdata::Table without({ { "37040044", "Commerzbank", "K\u00f6ln", "COBADEFFXXX", "13", 0 } }, { "2026-12-08", "2026-12-08", "2026-12-08" });
    const account::Data newer(without, "2026-12-13");
    session.setData(newer);
    EXPECT_EQ(session.view().iban, "");
    EXPECT_NE(session.view().note.find("Bankleitzahl 50230800 unbekannt"), std::string::npos) << session.view().note;
    EXPECT_EQ(session.copy().action, account::CopyAnswer::Action::Refuse);
    // Back to the built-in data: the warning is shown again before the IBAN is copied.
    session.setData(current());
    EXPECT_EQ(session.copy().action, account::CopyAnswer::Action::ShowWarning);
    EXPECT_EQ(session.copy().iban, "DE46502308000001234567");
}

TEST(Session, AFullBoxMovesTheFocusOn)
{
    account::Session session(current(), account::Language::German);
    EXPECT_EQ(session.changed(account::Box::BankCode, "3704004", true), std::nullopt);
    EXPECT_EQ(session.changed(account::Box::BankCode, "37040044", true), account::Box::AccountNumber);
    EXPECT_EQ(session.changed(account::Box::AccountNumber, "532013000", true), std::nullopt);
    EXPECT_EQ(session.changed(account::Box::AccountNumber, "0532013000", true), account::Box::Country);
    EXPECT_EQ(session.changed(account::Box::Country, "DE", true), std::nullopt);
}

TEST(Session, APasteThatIsNoIbanIsLeftToTheBox)
{
    account::Session session(current(), account::Language::German);
    for (const char *text : { "0532013000", "370 400 44", "DE89 3704", "AB1C 2345 6789 0123 45" })
        EXPECT_EQ(session.pasted(text), std::nullopt) << text;
    // A valid IBAN fills the boxes with the account as people write it; one that fails leaves them.
    session.restore({ "DE", "12345678", "1" });
    const std::optional<account::Given> boxes = session.pasted("DE89370400440532013000");
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->bankCode, "37040044");
    EXPECT_EQ(boxes->accountNumber, "532013000");
    const std::optional<account::Given> kept = session.pasted("DE89370400440532013001");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bankCode, "37040044");
    EXPECT_EQ(kept->accountNumber, "532013000");
}

TEST(Session, TheDetailsNameTheRuleAndTheCheck)
{
    account::Session session(current(), account::Language::English);
    session.restore({ "DE", "23040022", "104414" });
    const std::vector<std::string> &details = session.view().noteDetails;
    ASSERT_EQ(details.size(), 3U);
    EXPECT_EQ(details[0].rfind("By IBAN rule 0005", 0), 0U) << details[0];
    EXPECT_EQ(details[1].rfind("The Bundesbank's IBAN rule 0005", 0), 0U) << details[1];
    EXPECT_NE(details[2].find("method"), std::string::npos) << details[2];
}

} // namespace
