// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"

#include <cstdint>
#include <string>
#include <string_view>

// The few words of the command line that are about the command rather than an account (the
// account's words are the account library's, notetext.h).
namespace cli
{

// Returns the note of a CSV row with fewer fields than its columns need, in "language".
std::string_view tooFewFieldsText(account::Language language);

// Returns the message for output that could not be written, in "language".
std::string_view writeFailedText(account::Language language);

// Appends the decimal digits of "value" to "text".
void appendNumber(std::string &text, std::uint64_t value);

} // namespace cli
