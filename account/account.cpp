// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "account.h"

#include "iban.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace account
{

namespace
{

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Writes the IBAN of account "accountNumber" (up to 10 digits) at bank code "bankCode" (8 digits)
// into "electronic" and, unless it is nullptr, "paper", by the one computation the window uses for
// any input. Its buffers are kept from one call to the next, and `answer` calls it once for nearly
// every account: quindle-iban spent about 2,900 of its 7,900 instructions per row on two
// computations that allocated, and spends about 370 on this one.
void computeGermanIban(std::string_view bankCode, std::string_view accountNumber, std::array<char, 22> &electronic, std::array<char, 27> *paper)
{
    thread_local iban::AsciiIban computed;
    if (paper)
        iban::computeInto(bankCode, accountNumber, "DE", computed);
    else
        iban::computeElectronicInto(bankCode, accountNumber, "DE", computed.electronic);
    // Digits only, always 22 characters ("DE", 2 check digits, 8 and 10 padded digits), and 27 in
    // the paper form (22 is no multiple of four, so no trailing blank): copies of a fixed size.
    std::copy_n(computed.electronic.data(), electronic.size(), electronic.data());
    if (paper)
        std::copy_n(computed.paper.data(), paper->size(), paper->data());
}

std::string_view view(const std::array<char, 8> &code) { return { code.data(), code.size() }; }

// Reads a date YYYY-MM-DD. One pass over its ten characters: it is read twice for every account
// (with the checks in separate passes, about 430 of quindle-iban's 7,900 instructions per row).
std::optional<std::chrono::sys_days> readDate(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    std::array<unsigned, 3> fields {}; // year, month, day
    std::size_t field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7) {
            if (text[i] != '-')
                return std::nullopt;
            ++field;
            continue;
        }
        const unsigned digit = unsigned(text[i]) - '0';
        if (digit > 9)
            return std::nullopt;
        fields[field] = fields[field] * 10 + digit;
    }
    const std::chrono::year_month_day date { std::chrono::year(int(fields[0])), std::chrono::month(fields[1]), std::chrono::day(fields[2]) };
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date);
}

// Returns isOutdated("edition", "today"), remembered for the last two dates asked: the command
// line asks for each of a million rows with the same two (reading them was about 190 of its 3,300
// instructions per row). Kept in arrays of a date's size, so that a comparison is one fixed-size
// compare (comparing strings called the library twice per row: about 80 of 2,260 instructions).
bool isOutdatedRemembered(std::string_view edition, std::string_view today)
{
    using Date = std::array<char, 10>;
    thread_local bool known = false;
    thread_local Date lastEdition;
    thread_local Date lastToday;
    thread_local bool outdated = false;
    const auto same
        = [](const Date &date, std::string_view text) { return text.size() == date.size() && std::memcmp(text.data(), date.data(), date.size()) == 0; };
    if (known && same(lastEdition, edition) && same(lastToday, today))
        return outdated;
    outdated = isOutdated(edition, today);
    // Only dates of the usual size are remembered.
    known = edition.size() == lastEdition.size() && today.size() == lastToday.size();
    if (known) {
        std::copy_n(edition.data(), lastEdition.size(), lastEdition.data());
        std::copy_n(today.data(), lastToday.size(), lastToday.data());
    }
    return outdated;
}

// Adds the notes about the entered bank and the data's age to "a", after any other: the end of
// the order of `Note`.
void addBankNotes(Answer &a, const bankdata::Table &table, std::string_view today)
{
    const auto add = [&a](Note note, bool applies) {
        if (applies)
            a.notes[a.noteCount++] = note;
    };
    add(Note::BankCodeUnknown, !a.enteredBank);
    add(Note::BankCodeDeleted, a.enteredBank && a.enteredBank->deleted);
    add(Note::DataOutdated, isOutdatedRemembered(table.edition().names, today));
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
    return answer(table, bankCode, accountNumber, today, Forms::ElectronicAndPaper);
}

Answer answer(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::string_view today, Forms forms)
{
    const bool paper = forms == Forms::ElectronicAndPaper;
    Answer a;
    a.enteredBank = table.find(bankCode);
    // Nearly every rule keeps the bank code entered: its bank is not looked up again (each look-up
    // was about 600 instructions of quindle-iban's 7,900 per row).
    const auto findBank = [&](const std::array<char, 8> &code) { return a.enteredBank && view(code) == bankCode ? a.enteredBank : table.find(view(code)); };

    const ibanrules::Outcome outcome = ibanrules::apply(a.enteredBank, bankCode, accountNumber);
    a.rule = outcome.rule;
    a.refusal = outcome.refusal;
    a.formed = outcome.formed;
    // The note of a rule that changed the IBAN quotes the plain IBAN's paper form.
    computeGermanIban(bankCode, accountNumber, a.plainIban, paper || (a.formed && outcome.changed) ? &a.plainPaper : nullptr);
    if (a.formed) {
        // Computed again only when the rule gave another pair: otherwise it is the plain IBAN.
        if (outcome.changed)
            computeGermanIban(view(outcome.bankCode), { outcome.accountNumber.data(), outcome.accountNumber.size() }, a.iban, paper ? &a.paper : nullptr);
        else {
            a.iban = a.plainIban;
            if (paper)
                a.paper = a.plainPaper;
        }
        a.bank = findBank(outcome.bankCode);
        if (const bankdata::Bank *checkBank = findBank(outcome.checkBankCode); checkBank && !checkBank->checkMethod.empty()) {
            a.checkMethod = checkBank->checkMethod;
            a.check = checkdigits::check(a.checkMethod, view(outcome.checkBankCode), { outcome.accountNumber.data(), outcome.accountNumber.size() });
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
    addBankNotes(a, table, today);
    return a;
}

Answer answerForBankCode(const bankdata::Table &table, std::string_view bankCode, std::string_view today)
{
    Answer a;
    a.enteredBank = table.find(bankCode);
    a.bank = a.enteredBank;
    addBankNotes(a, table, today);
    return a;
}

} // namespace account
