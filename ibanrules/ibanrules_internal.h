// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The check-digit tests that two rules rely on, apart from the public header so that the tests
// can reach them. They are the rules' own reading of methods 76 and 63, without the general
// methods' retry with "00" appended: deciding that retry is the rules' job.
namespace ibanrules::internal
{

// Returns whether "account" (10 digits, padded) passes the method-76 test of rule 0005.
bool passesMethod76Core(const std::array<char, 10> &account);

// Returns whether "account" (10 digits, padded) passes the method-63 test of rule 0020.
bool passesMethod63Core(const std::array<char, 10> &account);

} // namespace ibanrules::internal
