// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// TEMPORARY PLACEHOLDER on the cli branch only (see account.h): the plain computation with the
// bank lookup, no rules, no check digits.
#include "account.h"
#include "notetext.h"

#include <algorithm>

namespace account
{

bool Answer::has(Note note) const { return std::find(notes.begin(), notes.begin() + noteCount, note) != notes.begin() + noteCount; }

bool isGermanInput(std::string_view bankCode, std::string_view accountNumber)
{
    const auto digits = [](std::string_view t) { return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    return bankCode.size() == 8 && digits(bankCode) && !accountNumber.empty() && accountNumber.size() <= 10 && digits(accountNumber);
}

Answer answer(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::string_view)
{
    Answer a;
    char digits[32];
    int n = 0;
    const auto put = [&](std::string_view t, std::size_t width) {
        for (std::size_t i = t.size(); i < width; ++i)
            digits[n++] = '0';
        for (char c : t)
            digits[n++] = c;
    };
    put(bankCode, 8);
    put(accountNumber, 10);
    digits[n++] = '1';
    digits[n++] = '3';
    digits[n++] = '1';
    digits[n++] = '4';
    digits[n++] = '0';
    digits[n++] = '0';
    int r = 0;
    for (int i = 0; i < n; ++i)
        r = (r * 10 + digits[i] - '0') % 97;
    const int check = 98 - r;
    a.plainIban = { 'D', 'E', char('0' + check / 10), char('0' + check % 10) };
    std::copy(digits, digits + 18, a.plainIban.begin() + 4);
    a.enteredBank = table.find(bankCode);
    a.bank = a.enteredBank;
    a.formed = true;
    a.iban = a.plainIban;
    if (a.enteredBank)
        a.rule = a.enteredBank->ibanRule;
    else
        a.notes[a.noteCount++] = Note::BankCodeUnknown;
    return a;
}

std::string paperForm(std::string_view iban)
{
    std::string paper;
    for (std::size_t i = 0; i < iban.size(); ++i) {
        if (i && i % 4 == 0)
            paper += ' ';
        paper += iban[i];
    }
    return paper;
}

std::string ruleNumber(int rule) { return std::to_string(rule / 100); }

std::string noteText(const Answer &, Note note, const bankdata::Edition &, Language language)
{
    return (language == Language::German ? "Hinweis " : "Note ") + std::to_string(int(note));
}

} // namespace account
