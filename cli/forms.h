// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "arguments.h"
#include "cli.h"

#include <string>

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

// Prints the verdict on the one given IBAN of "options", judged with the bank data "table" (which
// "dataText" names for --verbose), to "io"; returns the exit status.
int runSingleIban(const Options &options, const bankdata::Table &table, std::string_view dataText, Io &io);

// Returns the lines of --verbose about "answer" (bank, rule, check, notes, then the bank data
// "dataText"; one "key: value" each, in the words of the window's tool tips), with the bank data's
// editions "edition", in "language".
std::string answerDetails(const account::Answer &answer, const bankdata::Edition &edition, std::string_view dataText, account::Language language);

// Returns the exit status for "outcome", with --warn-check as "options" say.
int exitStatus(account::Outcome outcome, const Options &options);

// Returns the warnings among the notes of "answer", a line each after "quindle-iban: ", with the
// bank data's editions "edition", in "language".
std::string warningLines(const account::Answer &answer, const bankdata::Edition &edition, account::Language language);

// Says on io.err, in "language", that standard output could not be written, and why when known.
void reportWriteFailure(Io &io, account::Language language);

} // namespace cli
