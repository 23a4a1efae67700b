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

const account::DatedTable &current()
{
    static const account::DatedTable data(bankdata::Table::builtIn(), "2026-12-13");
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

// What a user who cannot see the window hears after each step: the words announced for what
// changed, or, for Enter, the copy's answer. From what a bookkeeper met with a screen reader.
struct Heard {
    Action action;
    sessioncases::Box box;
    const char *text;
    std::vector<const char *> words; // parts of what is heard, in their order; none: nothing is heard
};

struct HeardCase {
    const char *name;
    account::Language language;
    std::vector<Heard> steps;
};

TEST(Session, AnnouncesWhatChangedAndWhatEnterDid)
{
    using sessioncases::Box;
    using enum account::Language;
    const std::vector<HeardCase> cases = {
        { "the bank once its code is complete, then the IBAN in groups of four", German,
            {
                { Action::Type, Box::BankCode, "37040044", { "Commerzbank, BIC COBADEFFXXX", "Konto-Nummer fehlt" } },
                { Action::Type, Box::AccountNumber, "532013000", { "IBAN DE89 3704 0044 0532 0130 00" } },
                { Action::Copy, Box::AccountNumber, nullptr, { "IBAN kopiert" } },
                { Action::Copy, Box::AccountNumber, nullptr, { "IBAN kopiert" } },
            } },
        { "a full account that fails its check: the warning, then Enter says why it did not copy", German,
            {
                { Action::Type, Box::BankCode, "37040044", { "Commerzbank" } },
                { Action::Type, Box::AccountNumber, "0532031000",
                    { "IBAN DE59 3704 0044 0532 0310 00", "Konto-Nummer ung\u00fcltig f\u00fcr diese Bank (Pr\u00fcfziffer, Verfahren 13)" } },
                { Action::Copy, Box::Country, nullptr, { "Nicht kopiert: Konto-Nummer ung\u00fcltig", "Eingabetaste kopiert trotzdem" } },
                { Action::Copy, Box::Country, nullptr, { "IBAN kopiert" } },
            } },
        { "nine digits that fail: the first Enter refuses in words, not only with the bell", German,
            {
                { Action::Type, Box::BankCode, "37040044", { "Commerzbank" } },
                { Action::Type, Box::AccountNumber, "532031000", { "IBAN DE59 3704 0044 0532 0310 00" } },
                { Action::Copy, Box::AccountNumber, nullptr, { "Nicht kopiert: Konto-Nummer ung\u00fcltig f\u00fcr diese Bank" } },
                { Action::Copy, Box::AccountNumber, nullptr, { "IBAN kopiert" } },
            } },
        { "an unknown bank code", German, { { Action::Type, Box::BankCode, "12345678", { "Bankleitzahl unbekannt" } } } },
        { "a pasted IBAN that is not the bank's: the bank's IBAN and the verdict", German,
            {
                { Action::Paste, Box::BankCode, "DE66 2304 0022 0000 1044 14", { "IBAN DE29 2304 0022 0010 4414 00", "Nicht die IBAN der Bank" } },
            } },
        { "nothing new, nothing heard", German,
            {
                // The opening window's note already asks for the bank code.
                { Action::Type, Box::BankCode, "3", {} },
                { Action::Type, Box::BankCode, "37", {} },
                { Action::Type, Box::BankCode, "37040044", { "Commerzbank" } },
                { Action::Leave, Box::AccountNumber, nullptr, {} },
            } },
        { "Enter with nothing to copy says so and why", German,
            {
                { Action::Type, Box::BankCode, "3704004", {} },
                { Action::Copy, Box::BankCode, nullptr, { "Keine IBAN", "Bankleitzahl unvollst\u00e4ndig" } },
            } },
        { "in English", English,
            {
                { Action::Type, Box::BankCode, "37040044", { "Commerzbank, BIC COBADEFFXXX" } },
                { Action::Type, Box::AccountNumber, "532031000", { "IBAN DE59 3704 0044 0532 0310 00" } },
                { Action::Copy, Box::AccountNumber, nullptr, { "Not copied: Account number fails this bank's check digit", "Enter copies anyway" } },
                { Action::Copy, Box::AccountNumber, nullptr, { "IBAN copied" } },
                { Action::Type, Box::BankCode, "1234567", { "Bank code incomplete" } },
                { Action::Copy, Box::BankCode, nullptr, { "No IBAN", "Bank code incomplete" } },
            } },
    };
    for (const HeardCase &sequence : cases) {
        SCOPED_TRACE(sequence.name);
        account::Session session(current(), sequence.language);
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Heard &step = sequence.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            std::string heard;
            if (step.action == Action::Copy) {
                heard = session.copy().spoken;
            } else {
                std::string copied;
                play(session, { step.action, step.box, step.text, "", nullptr, false }, copied);
                heard = session.announce();
            }
            if (step.words.empty())
                EXPECT_EQ(heard, "");
            std::size_t from = 0;
            for (const char *words : step.words) {
                const std::size_t at = heard.find(words, from);
                EXPECT_NE(at, std::string::npos) << "'" << words << "' in '" << heard << "'";
                from = at == std::string::npos ? from : at + 1;
            }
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
    const account::DatedTable newer(without, "2026-12-13");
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
