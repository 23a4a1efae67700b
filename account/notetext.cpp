// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "notetext.h"

#include <charconv>

namespace account
{

std::string ruleNumber(int rule)
{
    // At least four digits, without printf: quindle-iban writes it into one row in ten, and
    // snprintf was about 100 of its 3,100 instructions per row.
    char digits[16];
    const char *const end = std::to_chars(digits, digits + sizeof digits, rule < 0 ? 0 : rule / 100).ptr;
    const std::size_t length = std::size_t(end - digits);
    std::string text(length < 4 ? 4 - length : 0, '0');
    return text.append(digits, length);
}

std::string dateText(std::string_view isoDate, Language language)
{
    if (language == Language::English || isoDate.size() != 10)
        return std::string(isoDate);
    return std::string(isoDate.substr(8, 2)) + '.' + std::string(isoDate.substr(5, 2)) + '.' + std::string(isoDate.substr(0, 4));
}

std::string noteText(const Answer &answer, Note note, const bankdata::Edition &edition, Language language)
{
    const bool german = language == Language::German;
    switch (note) {
    case Note::NoIban:
        return german ? "F\u00fcr dieses Konto gibt es keine IBAN (IBAN-Regel " + ruleNumber(answer.rule) + ")"
                      : "No IBAN may be formed for this account (IBAN rule " + ruleNumber(answer.rule) + ")";
    case Note::CheckFailed:
        return german ? "Konto-Nummer ung\u00fcltig f\u00fcr diese Bank (Pr\u00fcfziffer, Verfahren " + std::string(answer.checkMethod) + ")"
                      : "Account number fails this bank's check digit (method " + std::string(answer.checkMethod) + ")";
    case Note::RuleChangedIban: {
        const std::string plain(answer.plainPaper.data(), answer.plainPaper.size());
        return german ? "Nach IBAN-Regel " + ruleNumber(answer.rule) + " der Bundesbank; einfache Berechnung: " + plain
                      : "By the Bundesbank's IBAN rule " + ruleNumber(answer.rule) + "; plain computation: " + plain;
    }
    case Note::RuleUnknown:
        return german ? "IBAN-Regel unbekannt \u2013 IBAN bei der Bank best\u00e4tigen" : "IBAN rule unknown \u2013 confirm the IBAN with the bank";
    case Note::BankCodeUnknown:
        return german ? "Bankleitzahl unbekannt" : "Unknown bank code";
    case Note::BankCodeDeleted: {
        const std::string_view successor = answer.enteredBank ? answer.enteredBank->successor : std::string_view();
        if (successor.empty())
            return german ? "Bankleitzahl wird gel\u00f6scht" : "Bank code will be deleted";
        return german ? "Bankleitzahl wird gel\u00f6scht; Nachfolger: " + std::string(successor)
                      : "Bank code will be deleted; successor: " + std::string(successor);
    }
    case Note::DataOutdated:
        return german ? "Bankdaten vom " + dateText(edition.names, language) + " \u2013 bitte aktualisieren"
                      : "Bank data of " + dateText(edition.names, language) + " \u2013 please update";
    }
    return {};
}

} // namespace account
