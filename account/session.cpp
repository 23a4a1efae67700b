// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "session.h"

#include "givenibantext.h"
#include "iban.h"
#include "notetext.h"

namespace account
{

namespace
{

std::string text(std::span<const char> characters) { return { characters.data(), characters.size() }; }

// Appends "words" to "spoken" as a sentence of its own.
void say(std::string &spoken, std::string_view words)
{
    if (words.empty())
        return;
    if (!spoken.empty())
        spoken += ". ";
    spoken += words;
}

// The words for what "now" shows that "before" did not, in "language". The IBAN is said in its
// paper form, which a screen reader reads in groups of four, and the bank by name and BIC, without
// the bank line's middle dot that would be read aloud.
std::string changeWords(const View &before, const View &now, Language language)
{
    std::string spoken;
    if (now.paper != before.paper && !now.paper.empty())
        say(spoken, "IBAN " + now.paper);
    if (now.bank != before.bank && now.bank) {
        const bool german = language == Language::German;
        std::string bank(now.bank->name.empty() ? (german ? "Bankname unbekannt" : "bank name unknown") : now.bank->name);
        if (!now.bank->bic.empty())
            bank += std::string(", BIC ") + std::string(now.bank->bic);
        say(spoken, bank);
    }
    if (now.note != before.note)
        say(spoken, now.note);
    return spoken;
}

} // namespace

std::string Session::announce()
{
    std::string spoken = changeWords(m_heard, m_view, m_language);
    m_heard = m_view;
    return spoken;
}

Session::Session(const DatedTable &data, Language language)
    : m_data(data)
    , m_language(language)
{
    update();
    m_heard = m_view;
}

void Session::restore(const Given &boxes)
{
    m_country = boxes.country;
    m_bankCode = boxes.bankCode;
    m_accountNumber = boxes.accountNumber;
    m_pasted.reset();
    m_accountComplete = true;
    m_warningShown = false;
    update();
    // A screen reader reads the opening window whole.
    m_heard = m_view;
}

void Session::setData(const DatedTable &data)
{
    m_data = data;
    if (m_pasted)
        m_pasted = IbanChecker(m_data).check(m_pastedText);
    m_warningShown = false;
    update();
}

void Session::setLanguage(Language language)
{
    m_language = language;
    update();
}

std::optional<Box> Session::changed(Box box, std::string_view text, bool boxHasFocus)
{
    std::optional<Box> next;
    switch (box) {
    case Box::Country:
        m_country = text;
        break;
    case Box::BankCode:
        m_bankCode = text;
        if (text.size() == 8)
            next = Box::AccountNumber;
        break;
    case Box::AccountNumber:
        m_accountNumber = text;
        m_accountComplete = text.size() == 10 || !boxHasFocus;
        if (text.size() == 10)
            next = Box::Country;
        break;
    }
    m_pasted.reset();
    m_warningShown = false;
    update();
    return next;
}

void Session::left(Box box)
{
    if (box != Box::AccountNumber || m_accountComplete)
        return;
    m_accountComplete = true;
    update();
}

std::optional<Given> Session::pasted(std::string_view text)
{
    if (!looksLikeIban(text))
        return std::nullopt;
    // Made for this paste: the table and the day may have changed since the last.
    const IbanChecker checker(m_data);
    m_pasted = checker.check(text);
    m_pastedText = text;
    m_warningShown = false;
    // Only a valid IBAN goes into the boxes: one that fails is never turned into another.
    const std::optional<Given> boxes = m_pasted->given.valid() ? m_pasted->boxes() : std::nullopt;
    m_pastedFilledBoxes = boxes.has_value();
    if (boxes) {
        m_country = boxes->country;
        m_bankCode = boxes->bankCode;
        m_accountNumber = boxes->accountNumber;
        m_accountComplete = true;
    }
    update();
    return Given { m_country, m_bankCode, m_accountNumber };
}

bool Session::warnsBeforeCopy() const
{
    return (m_pasted && (m_pasted->notTheBanks() || m_pasted->notConfirmable() || m_pasted->checkFailed())) || m_answer.has(Note::CheckFailed);
}

CopyAnswer Session::copy()
{
    const bool german = m_language == Language::German;
    CopyAnswer answer;
    if (m_view.iban.empty()) {
        // Why there is none is what the note line says.
        answer.spoken = german ? "Keine IBAN" : "No IBAN";
        say(answer.spoken, m_view.note);
    } else if (warnsBeforeCopy() && !m_warningShown) {
        m_warningShown = true;
        m_accountComplete = true;
        update();
        answer.action = CopyAnswer::Action::ShowWarning;
        answer.spoken = (german ? "Nicht kopiert: " : "Not copied: ") + m_view.note;
        say(answer.spoken, german ? "Eingabetaste kopiert trotzdem" : "Enter copies anyway");
    } else {
        answer.action = CopyAnswer::Action::Copy;
        answer.iban = m_view.iban;
        answer.spoken = german ? "IBAN kopiert" : "IBAN copied";
    }
    // The answer tells all there is to hear now.
    m_heard = m_view;
    return answer;
}

void Session::update()
{
    const bankdata::Edition &edition = m_data.table().edition();
    View view;
    // A pasted IBAN that did not go into the boxes is all there is to show: the IBAN itself where it
    // is valid, else only what is wrong with it.
    if (m_pasted && !m_pastedFilledBoxes) {
        view.note = pastedIbanNote(*m_pasted, m_language);
        view.noteWarns = !m_pasted->accepted() || m_pasted->checkFailed();
        view.noteDetails = { view.note };
        if (m_pasted->accepted()) {
            view.iban = m_pasted->given.electronic();
            view.paper = iban::paperForm(view.iban);
        }
        m_answer = {};
        m_view = std::move(view);
        return;
    }

    m_answer = answer(m_data, { m_country, m_bankCode, m_accountNumber });
    const Answer &a = m_answer;
    if (a.withIban) {
        view.iban = text(a.iban);
        view.paper = text(a.paper);
    }
    view.bank = a.bankShown;
    // Where only the bank can confirm a pasted IBAN, the boxes' account has no IBAN formed here: the
    // pasted one is what there is to copy, and its note says why it is not confirmed.
    const bool notConfirmable = m_pasted && m_pasted->notConfirmable();
    if (notConfirmable) {
        view.iban = m_pasted->given.electronic();
        view.paper = iban::paperForm(view.iban);
    }
    // A pasted IBAN that differs says so first; one that is right only where nothing else is said.
    const bool pastedQuietly = m_pasted && m_pasted->accepted() && !notConfirmable;
    if (m_pasted && !pastedQuietly) {
        view.noteDetails.push_back(pastedIbanNote(*m_pasted, m_language));
        view.noteWarns = true;
    }
    for (const Note note : a.noteList()) {
        if ((note == Note::CheckFailed && !m_accountComplete) || (note == Note::NoIban && notConfirmable))
            continue;
        if (view.noteDetails.empty())
            view.noteWarns = warns(note);
        // Empty boxes ask for what is typed first, the bank code.
        view.noteDetails.push_back(noteText(a, note == Note::NothingGiven ? Note::BankCodeIncomplete : note, edition, m_language));
    }
    if (view.noteDetails.empty() && pastedQuietly)
        view.noteDetails.push_back(pastedIbanNote(*m_pasted, m_language));
    if (!view.noteDetails.empty())
        view.note = view.noteDetails.front();
    const bool german = m_language == Language::German;
    if (a.rule >= 0)
        view.noteDetails.push_back((german ? "IBAN-Regel " : "The Bundesbank's IBAN rule ") + ruleText(a.rule, m_language) + (german ? " der Bundesbank" : ""));
    if (a.check != checkdigits::Result::UnknownMethod && m_accountComplete)
        view.noteDetails.push_back(checkText(a.check, a.checkMethod, m_language));
    m_view = std::move(view);
}

} // namespace account
