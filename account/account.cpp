// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "account.h"

#include "iban.h"

#include <algorithm>
#include <chrono>

namespace account
{

namespace
{

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Writes the IBAN of account "accountNumber" (up to 10 digits) at bank code "bankCode" (8 digits)
// into "electronic" and "paper", by the one computation the window uses for any input.
void computeGermanIban(std::string_view bankCode, std::string_view accountNumber, std::array<char, 22> &electronic, std::array<char, 27> &paper)
{
    const std::u16string bank(bankCode.begin(), bankCode.end());
    const std::u16string number(accountNumber.begin(), accountNumber.end());
    const iban::Iban computed = iban::compute(bank, number, u"DE");
    // Digits only: 22 characters, and 27 in the paper form (22 is no multiple of four, so no
    // trailing blank).
    const auto narrow = [](char16_t c) { return char(c); };
    std::transform(
        computed.electronic.begin(), computed.electronic.begin() + std::min<std::size_t>(22, computed.electronic.size()), electronic.begin(), narrow);
    std::transform(computed.paper.begin(), computed.paper.begin() + std::min<std::size_t>(27, computed.paper.size()), paper.begin(), narrow);
}

std::string_view view(const std::array<char, 8> &code) { return { code.data(), code.size() }; }

std::optional<std::chrono::sys_days> readDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text.substr(0, 4)) || !allDigits(text.substr(5, 2))
        || !allDigits(text.substr(8, 2)))
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (char c : text.substr(at, length))
            value = value * 10 + (c - '0');
        return value;
    };
    const std::chrono::year_month_day date { std::chrono::year(number(0, 4)), std::chrono::month(number(5, 2)), std::chrono::day(number(8, 2)) };
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date);
}

} // namespace

bool Answer::has(Note note) const { return std::find(notes.begin(), notes.begin() + noteCount, note) != notes.begin() + noteCount; }

bool isGermanInput(std::string_view bankCode, std::string_view accountNumber)
{
    return bankCode.size() == 8 && allDigits(bankCode) && !accountNumber.empty() && accountNumber.size() <= 10 && allDigits(accountNumber);
}

bool isOutdated(std::string_view edition, std::string_view today)
{
    // The Bundesbank publishes a new file every three months; two editions missed is too old.
    constexpr std::chrono::days aboutSixMonths { 183 };
    const auto from = readDate(edition);
    const auto now = readDate(today);
    return !from || !now || *now - *from > aboutSixMonths;
}

Answer answer(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::string_view today)
{
    Answer a;
    computeGermanIban(bankCode, accountNumber, a.plainIban, a.plainPaper);
    a.enteredBank = table.find(bankCode);

    const ibanrules::Outcome outcome = ibanrules::apply(table, bankCode, accountNumber);
    a.rule = outcome.rule;
    a.refusal = outcome.refusal;
    a.formed = outcome.formed;
    if (a.formed) {
        computeGermanIban(view(outcome.bankCode), { outcome.accountNumber.data(), outcome.accountNumber.size() }, a.iban, a.paper);
        a.bank = table.find(view(outcome.bankCode));
        if (const bankdata::Bank *checkBank = table.find(view(outcome.checkBankCode)); checkBank && !checkBank->checkMethod.empty()) {
            a.checkMethod = checkBank->checkMethod;
            a.check = checkdigits::check(a.checkMethod, checkBank->code, { outcome.accountNumber.data(), outcome.accountNumber.size() });
            // The Bundesbank's rules name a few accounts that are valid although they fail the check.
            if (a.check == checkdigits::Result::Invalid && outcome.validDespiteCheck)
                a.check = checkdigits::Result::Valid;
        }
    }

    // The notes, most important first: the order of `Note`.
    const auto add = [&a](Note note, bool applies) {
        if (applies)
            a.notes[a.noteCount++] = note;
    };
    add(Note::NoIban, !a.formed);
    add(Note::CheckFailed, a.formed && a.check == checkdigits::Result::Invalid);
    add(Note::RuleChangedIban, a.formed && a.iban != a.plainIban);
    add(Note::RuleUnknown, a.enteredBank && outcome.status != ibanrules::RuleStatus::Known);
    add(Note::BankCodeUnknown, !a.enteredBank);
    add(Note::BankCodeDeleted, a.enteredBank && a.enteredBank->deleted);
    add(Note::DataOutdated, isOutdated(table.edition().names, today));
    return a;
}

} // namespace account
