// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "arguments.h"
#include "cli.h"

namespace bankdata
{
class Table;
}

// The two forms of the command, called by `run` once the arguments are read.
namespace cli
{

// Prints the IBAN of the one account of "options", answered from the bank data "table" (which
// "dataText" names for --verbose), to "io"; returns the exit status.
int runSingle(const Options &options, const bankdata::Table &table, std::string_view dataText, Io &io);

// Converts the CSV from "input" (of "inputSize" bytes when known, else 0) to io.out, as
// "options" ask, answering from the bank data "table", with the summary on io.err; returns the
// exit status.
int convertCsv(const Options &options, const bankdata::Table &table, const Source &input, std::uint64_t inputSize, Io &io);

} // namespace cli
