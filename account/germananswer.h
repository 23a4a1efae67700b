// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"

// Inside the account library: the answer for a German bank code and account number that are read
// already, as the parts of a given IBAN are (8 and 10 digits), without reading them again.
namespace account
{

Answer germanAnswer(const DatedTable &data, std::string_view bankCode, std::string_view accountNumber, Forms forms = Forms::ElectronicAndPaper);

} // namespace account
