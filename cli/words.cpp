// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "words.h"

#include "csvreader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace cli
{

namespace
{

// Returns whether the bytes at "text", as many as "Word" holds, are all digits, looked at as one
// word: a byte is a digit when its high half is 3 and stays 3 when 6 is added (no byte then carries
// into the next, as each is below 0x40).
template <typename Word> bool digitWord(const char *text)
{
    Word word;
    std::memcpy(&word, text, sizeof word);
    constexpr Word ones = Word(-1) / 0xFF;
    constexpr Word high = ones * 0xF0;
    constexpr Word three = ones * 0x30;
    return (word & high) == three && ((word + ones * 6) & high) == three;
}

// Whole words at a time, the last one overlapping the one before when the length needs it (a byte
// at a time, readInput was about 105 of quindle-iban's 2,200 instructions per row, now 65).
inline bool allDigits(std::string_view text)
{
    const char *const data = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (!digitWord<std::uint64_t>(data + i))
                return false;
        }
        return digitWord<std::uint64_t>(data + size - 8);
    }
    if (size >= 4)
        return digitWord<std::uint32_t>(data) && digitWord<std::uint32_t>(data + size - 4);
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string_view cleanNumber(std::string_view raw, std::array<char, 32> &scratch)
{
    // Nearly every field is plain digits: that is answered in one look at each byte.
    if (allDigits(raw))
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
    if (bankCode.size() != 8 || !allDigits(bankCode))
        return InputProblem::BankCode;
    if (accountNumber.empty() || accountNumber.size() > 10 || !allDigits(accountNumber))
        return InputProblem::AccountNumber;
    return InputProblem::None;
}

InputProblem readInput(std::string_view bankRaw, std::string_view accountRaw, std::array<char, 32> &bankScratch, std::array<char, 32> &accountScratch,
    std::string_view &bankCode, std::string_view &accountNumber)
{
    // Nearly every row holds plain digits of the right lengths: one look at each byte answers for
    // it (cleaning and then judging each field looked at its digits twice, about 150 of
    // quindle-iban's 3,000 instructions per row).
    if (bankRaw.size() == 8 && !accountRaw.empty() && accountRaw.size() <= 10 && allDigits(bankRaw) && allDigits(accountRaw)) {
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
