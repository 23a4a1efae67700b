// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "bankdata.h"
#include "checkdigits.h"
#include "ibanrules.h"

#include <array>
#include <string>
#include <string_view>

// The answer for one German account: the one place where the bank data, the Bundesbank's IBAN
// rules, the account's check digits and the computation meet.
//
// `answer` looks the bank code up, applies the bank's IBAN rule, computes the IBAN of the
// account that the rule gives (and, for comparison, the plain IBAN of the account as entered),
// checks the account number that ends up in the IBAN with its bank's check-digit method, and
// lists the notes that the user must know, most important first. It returns values, not texts:
// the window and the command line turn them into words (notetext.h), so that they never disagree.
namespace account
{

// What the user must know about an answer, most important first.
enum class Note {
    NoIban, // the bank's rule forbids an IBAN for this account
    CheckFailed, // the account number fails its bank's check-digit method
    RuleChangedIban, // an IBAN rule gave another IBAN than the plain computation
    RuleUnknown, // the bank's IBAN rule is not known: the plain computation was used
    BankCodeUnknown, // no bank has this bank code
    BankCodeDeleted, // the bank code will be deleted (see Bank::successor)
    DataOutdated, // the bank data is older than about six months
};

struct Answer {
    bool formed = false; // an IBAN may be formed
    std::array<char, 22> iban {}; // its electronic form, when formed
    std::array<char, 27> paper {}; // its paper form: groups of four separated by a blank
    std::array<char, 22> plainIban {}; // the plain computation from the input as entered
    std::array<char, 27> plainPaper {};
    const bankdata::Bank *bank = nullptr; // the bank of the bank code in the IBAN, or nullptr
    const bankdata::Bank *enteredBank = nullptr; // the bank of the bank code entered, or nullptr
    int rule = -1; // the IBAN rule that applied (rule * 100 + version), or -1
    ibanrules::Refusal refusal = ibanrules::Refusal::None;
    checkdigits::Result check = checkdigits::Result::UnknownMethod;
    std::string_view checkMethod; // the method that judged the account number
    std::array<Note, 7> notes {};
    int noteCount = 0;

    bool has(Note note) const;
};

// Returns whether "bankCode" is 8 digits and "accountNumber" 1 to 10 digits: the input that
// `answer` takes.
bool isGermanInput(std::string_view bankCode, std::string_view accountNumber);

// Answers for the account "accountNumber" (1 to 10 digits) at the bank with bank code "bankCode"
// (8 digits), from the bank data "table", on the day "today" (YYYY-MM-DD, for the data's age).
Answer answer(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::string_view today);

// Which forms of the IBANs an answer holds.
enum class Forms {
    ElectronicAndPaper,
    Electronic, // the paper forms left empty, except plainPaper when a rule changed the IBAN (its note quotes it)
};

// Answers for the bank code "bankCode" (8 digits) alone, before an account number is known: its
// bank in "table" and the notes about the bank and the data's age on "today"; no IBAN, rule or
// check.
Answer answerForBankCode(const bankdata::Table &table, std::string_view bankCode, std::string_view today);

// Answers as above for "table", "bankCode", "accountNumber" and "today", with the IBANs in the
// forms "forms".
Answer answer(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::string_view today, Forms forms);

// Returns whether the data of edition "edition" is older than about six months on "today" (both
// YYYY-MM-DD; a date that cannot be read counts as outdated).
bool isOutdated(std::string_view edition, std::string_view today);

} // namespace account
