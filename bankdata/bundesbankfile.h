// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "bankdata.h"
#include "date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reading the Deutsche Bundesbank's bank code file (Bankleitzahlendatei) into a `Table`.
//
// The file has one record per line, fixed width, in ISO 8859-1: the main record of each bank code
// and records of its branches. The reader takes name, place and BIC from the main record, turns the
// texts into UTF-8 and skips the lines it cannot trust, counting them. The file does not say from
// which day it is valid; the Bundesbank's downloads say it in their names (`editionFromFileName`),
// and otherwise the caller knows it.
namespace bankdata
{

struct ReadResult {
    std::optional<Table> table; // present when at least one line was good
    std::size_t goodLines = 0;
    std::size_t skippedLines = 0; // bad lines; empty lines are neither good nor skipped
    std::size_t firstSkippedLine = 0; // 1-based number of the first bad line, or 0
    bool carriesIbanRules = false; // some good line was in the current layout, with an IBAN rule
    bool savedAsUtf8 = false; // the bytes are UTF-8 with a character beyond ASCII (or a BOM), not ISO 8859-1
    std::string error; // why there is no table (English, for logs and the command line)
};

// Reads the bank code file "bytes"; where a record has no IBAN rule (the older 168-character
// layout) the rule of the same bank code in "previous" is kept (which may be nullptr), and
// "validFrom" (YYYY-MM-DD) is the day from which the file is valid, the edition of its data.
ReadResult readBundesbankFile(std::string_view bytes, const Table *previous, std::string_view validFrom);

// Returns the first date in the file name "name" (YYYYMMDD, or YYYY_MM_DD with "_", "-" or "." as
// the separator, or the same with the day first, not part of a longer run of digits) as
// YYYY-MM-DD, or nothing when the name holds no such date.
std::optional<std::string> editionFromFileName(std::string_view name);

} // namespace bankdata
