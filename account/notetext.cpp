// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "notetext.h"

#include <charconv>

namespace account
{

namespace
{

// Appends the four-digit rule of rule number "rule" to "text".
void appendRuleNumber(std::string &text, int rule)
{
    // At least four digits, without printf: quindle-iban writes it into one row in ten, and
    // snprintf was about 100 of its 3,100 instructions per row.
    char digits[16];
    const char *const end = std::to_chars(digits, digits + sizeof digits, rule < 0 ? 0 : rule / 100).ptr;
    const std::size_t length = std::size_t(end - digits);
    text.append(length < 4 ? 4 - length : 0, '0');
    text.append(digits, length);
}

// Appends "isoDate" as `dateText` writes it in language "language" to "text".
void appendDate(std::string &text, std::string_view isoDate, Language language)
{
    if (language == Language::English || isoDate.size() != 10) {
        text += isoDate;
        return;
    }
    text += isoDate.substr(8, 2);
    text += '.';
    text += isoDate.substr(5, 2);
    text += '.';
    text += isoDate.substr(0, 4);
}

} // namespace

std::string ruleNumber(int rule)
{
    std::string text;
    appendRuleNumber(text, rule);
    return text;
}

std::string dateText(std::string_view isoDate, Language language)
{
    std::string text;
    appendDate(text, isoDate, language);
    return text;
}

std::string noteText(const Answer &answer, Note note, const bankdata::Edition &edition, Language language)
{
    std::string text;
    appendNoteText(text, answer, note, edition, language);
    return text;
}

void appendNoteText(std::string &text, const Answer &answer, Note note, const bankdata::Edition &edition, Language language)
{
    const bool german = language == Language::German;
    switch (note) {
    case Note::NoIban:
        text += german ? "F\u00fcr dieses Konto gibt es keine IBAN (IBAN-Regel " : "No IBAN may be formed for this account (IBAN rule ";
        appendRuleNumber(text, answer.rule);
        text += ')';
        return;
    case Note::CheckFailed:
        text
            += german ? "Konto-Nummer ung\u00fcltig f\u00fcr diese Bank (Pr\u00fcfziffer, Verfahren " : "Account number fails this bank's check digit (method ";
        text += answer.checkMethod;
        text += ')';
        return;
    case Note::RuleChangedIban:
        text += german ? "Nach IBAN-Regel " : "By the Bundesbank's IBAN rule ";
        appendRuleNumber(text, answer.rule);
        text += german ? " der Bundesbank; einfache Berechnung: " : "; plain computation: ";
        text.append(answer.plainPaper.data(), answer.plainPaper.size());
        return;
    case Note::RuleUnknown:
        text += german ? "IBAN-Regel unbekannt \u2013 IBAN bei der Bank best\u00e4tigen" : "IBAN rule unknown \u2013 confirm the IBAN with the bank";
        return;
    case Note::BankCodeUnknown:
        text += german ? "Bankleitzahl unbekannt" : "Unknown bank code";
        return;
    case Note::BankCodeDeleted: {
        const std::string_view successor = answer.enteredBank ? answer.enteredBank->successor : std::string_view();
        if (successor.empty()) {
            text += german ? "Bankleitzahl wird gel\u00f6scht" : "Bank code will be deleted";
            return;
        }
        text += german ? "Bankleitzahl wird gel\u00f6scht; Nachfolger: " : "Bank code will be deleted; successor: ";
        text += successor;
        return;
    }
    case Note::DataOutdated:
        text += german ? "Bankdaten vom " : "Bank data of ";
        appendDate(text, edition.names, language);
        text += german ? " \u2013 bitte aktualisieren" : " \u2013 please update";
        return;
    }
}

} // namespace account
