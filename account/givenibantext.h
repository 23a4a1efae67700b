// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "givenibanverdict.h"
#include "notetext.h"

#include <string>

// The words for the verdict on a given IBAN, in German and English, for the window and the command
// line alike.
namespace account
{

// Returns the reason (UTF-8) in language "language" why the IBAN of "verdict" is not accepted, or,
// when it is, what it is ("gültige IBAN aus Österreich").
std::string verdictText(const IbanVerdict &verdict, Language language);

// Returns the name of the country of "verdict"'s IBAN in language "language", or an empty text.
std::string_view countryName(const IbanVerdict &verdict, Language language);

} // namespace account
