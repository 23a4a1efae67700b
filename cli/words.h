// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"
#include "notetext.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What both forms of the command say the same way: how an entered number is read, what is wrong
// with an input, and which answers count as an IBAN.
namespace cli
{

enum class InputProblem { None, BankCode, AccountNumber, TooFewFields };

// Returns the number in "raw" (a CSV field or an argument) as `account::answer` takes it: without
// quotes and without blanks, which people write into bank codes ("370 400 44"); "scratch" holds
// the text when needed (a longer one is cut, and then too long to be valid anyway).
std::string_view cleanNumber(std::string_view raw, std::array<char, 32> &scratch);

// Returns what is wrong with the cleaned "bankCode" and "accountNumber", if anything.
InputProblem inputProblem(std::string_view bankCode, std::string_view accountNumber);

// Reads the raw CSV fields "bankRaw" and "accountRaw" as `cleanNumber` does into "bankCode" and
// "accountNumber" (held in "bankScratch" and "accountScratch" when needed); returns what
// `inputProblem` says of them.
InputProblem readInput(std::string_view bankRaw, std::string_view accountRaw, std::array<char, 32> &bankScratch, std::array<char, 32> &accountScratch,
    std::string_view &bankCode, std::string_view &accountNumber);

// Returns the text of "problem" in "language".
std::string_view problemText(InputProblem problem, account::Language language);

// The notes of an answer as a set of bits, looked at once for the several questions of a row;
// inline with `hasIban`, as calls cost more than their work (about 25 of quindle-iban's 2,200
// instructions per row, now 10).
class NoteSet
{
public:
    // Takes the notes of "answer".
    explicit NoteSet(const account::Answer &answer)
    {
        for (int i = 0; i < answer.noteCount; ++i)
            m_bits |= 1u << unsigned(answer.notes[i]);
    }

    // Returns whether the set holds "note".
    bool has(account::Note note) const { return (m_bits >> unsigned(note) & 1) != 0; }
    // Returns the most important note for the account itself, leaving out the data's age (said once
    // per run, not for each account); nullopt when there is none.
    std::optional<account::Note> accountNote() const
    {
        // The notes come in the order of their importance, which is the order of `Note`.
        const unsigned forAccount = m_bits & ~(1u << unsigned(account::Note::DataOutdated));
        if (forAccount == 0)
            return std::nullopt;
        return account::Note(std::countr_zero(forAccount));
    }

private:
    unsigned m_bits = 0;
};

// Returns whether "answer", whose notes are "notes", gives an IBAN to use: one may be formed and
// its bank code is known (an IBAN for a bank that does not exist is no account's real IBAN).
inline bool hasIban(const account::Answer &answer, const NoteSet &notes) { return answer.formed && !notes.has(account::Note::BankCodeUnknown); }

// Appends the decimal digits of "value" to "text".
void appendNumber(std::string &text, std::uint64_t value);

} // namespace cli
