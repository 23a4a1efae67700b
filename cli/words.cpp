// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "words.h"

#include <charconv>

namespace cli
{

std::string_view tooFewFieldsText(account::Language language)
{
    return language == account::Language::German ? "Zeile hat zu wenige Felder" : "Row has too few fields";
}

std::string_view writeFailedText(account::Language language)
{
    return language == account::Language::German ? "quindle-iban: die Ausgabe kann nicht geschrieben werden\n" : "quindle-iban: cannot write the output\n";
}

void appendNumber(std::string &text, std::uint64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace cli
