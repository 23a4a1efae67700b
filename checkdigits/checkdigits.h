// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The Bundesbank's check-digit methods for German account numbers (codes 00 to E4).
//
// check() reads the account number into its padded ten-digit form (schemes.h: the Account) and
// runs the method's row of the table in checkdigits.cpp. Almost every method is a row: one or
// more steps tried in order until one passes, where a step is a weighted sum (a weight per
// position, how the products are added and the rule that turns the sum into the check digit),
// another method applied in full, or a short function of the method's own. The general schemes
// that the steps are built from (the weighted sum and its rules, the transformation table, the
// constant prefix and the rebuilt savings-bank number) live in schemes.cpp. A new method is a new
// row, with a function only where none of the schemes fits. The table is compiled in; a check
// allocates nothing.
namespace checkdigits
{

enum class Result {
    Valid, // the check digit is right
    Invalid, // a wrong check digit, or a number the method rules out: warn
    NotCheckable, // the method gives no verdict on this number (it carries no check digit): no warning
    UnknownMethod, // the code names no method (empty, unassigned like "12", or unknown): no warning
};

// Checks "accountNumber" (1 to 10 decimal digits, shorter ones padded on the left with zeros) of a
// bank with bank code "bankCode" (8 digits; only the few methods that use it read it) by
// check-digit method "method" (two characters, "00" to "E4"). An unknown "method" gives
// UnknownMethod; an account number that is empty, longer than 10 characters, has anything but
// digits or is all zeros gives NotCheckable, as does a bank code that is not 8 digits where the
// method has to read it.
Result check(std::string_view method, std::string_view bankCode, std::string_view accountNumber);

} // namespace checkdigits
