// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// The dates of the bank data (editions, file names, today) are written YYYY-MM-DD.
namespace bankdata
{

// Returns the day that "text" names in the form YYYY-MM-DD (the year from 1000), when it exists in
// the calendar.
std::optional<std::chrono::sys_days> readDate(std::string_view text);

// Returns whether "text" is a date of the form YYYY-MM-DD that exists in the calendar.
bool isDate(std::string_view text);

} // namespace bankdata
