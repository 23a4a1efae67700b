// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "words.h"

#include "csvreader.h"
#include "digits.h"

#include <algorithm>
#include <charconv>

namespace cli
{

std::string_view cleanNumber(std::string_view raw, std::array<char, 32> &scratch)
{
    // Nearly every field is plain digits: that is answered in one look at each byte.
    if (digits::allDigits(raw))
        return raw;
    // Unquoted into "scratch" itself, which outlives the call (a view into an array of this
    // function's own was left dangling). The blanks then go in place: a write never overtakes the
    // read.
    const std::string_view value = unquote(raw, scratch.data(), scratch.size());
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (std::none_of(value.begin(), value.end(), isBlank))
        return value;
    std::size_t length = 0;
    for (const char c : value) {
        if (!isBlank(c) && length < scratch.size())
            scratch[length++] = c;
    }
    return { scratch.data(), length };
}

InputProblem inputProblem(std::string_view bankCode, std::string_view accountNumber)
{
    if (bankCode.size() != 8 || !digits::allDigits(bankCode))
        return InputProblem::BankCode;
    if (accountNumber.empty() || accountNumber.size() > 10 || !digits::allDigits(accountNumber))
        return InputProblem::AccountNumber;
    return InputProblem::None;
}

InputProblem readInput(std::string_view bankRaw, std::string_view accountRaw, std::array<char, 32> &bankScratch, std::array<char, 32> &accountScratch,
    std::string_view &bankCode, std::string_view &accountNumber)
{
    // Nearly every row holds plain digits of the right lengths: one look at each byte answers for
    // it (cleaning and then judging each field looked at its digits twice, about 150 of
    // quindle-iban's 3,000 instructions per row).
    if (bankRaw.size() == 8 && !accountRaw.empty() && accountRaw.size() <= 10 && digits::allDigits(bankRaw) && digits::allDigits(accountRaw)) {
        bankCode = bankRaw;
        accountNumber = accountRaw;
        return InputProblem::None;
    }
    bankCode = cleanNumber(bankRaw, bankScratch);
    accountNumber = cleanNumber(accountRaw, accountScratch);
    return inputProblem(bankCode, accountNumber);
}

std::string_view problemText(InputProblem problem, account::Language language)
{
    const bool german = language == account::Language::German;
    switch (problem) {
    case InputProblem::None:
        break;
    case InputProblem::BankCode:
        return german ? "Bankleitzahl muss 8 Ziffern haben" : "bank code must be 8 digits";
    case InputProblem::AccountNumber:
        return german ? "Konto-Nummer muss 1 bis 10 Ziffern haben" : "account number must be 1 to 10 digits";
    case InputProblem::TooFewFields:
        return german ? "Zeile hat zu wenige Felder" : "row has too few fields";
    }
    return {};
}

void appendNumber(std::string &text, std::uint64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace cli
