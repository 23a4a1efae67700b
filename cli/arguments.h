// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "encoding.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line of quindle-iban: what it asks for, and the help text that explains it.
namespace cli
{

struct Options {
    enum class Mode { Single, Csv, Help, Version, CheckBankFile };
    Mode mode = Mode::Single;
    std::string bankCode; // one account: the arguments as given
    std::string accountNumber;
    std::string file; // the CSV input; empty or "-" for standard input
    std::string bankFile; // --check-bank-file: the bank code file to judge
    bool verbose = false;
    bool warnCheck = false;
    bool english = false;
    char separator = 0; // 0: found from the header line
    std::string bankColumn; // a header name or a column number from 1; empty: found by name
    std::string accountColumn;
    bool noHeader = false; // the CSV's first row is data; the columns are given by number
    std::optional<Encoding> encoding; // of the CSV input and output; nullopt: found from the input
    std::string outputFile; // -o: the CSV output, written through a temporary file; empty for standard output
};

struct ParsedArguments {
    Options options;
    std::string error; // why the arguments are not usable; empty when they are
};

// Reads the options from "arguments" (without the program's name).
ParsedArguments parseArguments(std::span<const std::string_view> arguments);

// Returns the text that --help prints.
std::string_view helpText();

} // namespace cli
