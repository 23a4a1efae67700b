// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"

// Inside the account library: the answer for a German bank code and account number that are read
// already, as the parts of a given IBAN are (8 and 10 digits), without reading them again.
namespace account
{

Answer germanAnswer(const DatedTable &data, std::string_view bankCode, std::string_view accountNumber, Forms forms = Forms::ElectronicAndPaper);

// The answer for the account of a valid German IBAN that the caller holds: as `germanAnswer` in the
// electronic form, but that IBAN is not written again ("iban" and "plainIban" stay empty) unless a
// rule changes it, when both forms of the plain one are, which its note quotes. Writing it again
// would slow a file of IBANs below the pace of converting accounts that it is held to.
Answer givenIbanAnswer(const DatedTable &data, std::string_view bankCode, std::string_view accountNumber);

} // namespace account
