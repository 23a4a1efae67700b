// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"
#include "encoding.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line of quindle-iban: what it asks for, and the help text that explains it.
namespace cli
{

struct Options {
    enum class Mode { Single, Iban, Csv, Help, Version, CheckBankFile };
    Mode mode = Mode::Single;
    std::string bankCode; // one account: the arguments as given
    std::string accountNumber;
    std::string iban; // one given IBAN: the argument as given
    std::string file; // the CSV input; empty or "-" for standard input
    std::string bankFile; // --check-bank-file: the bank code file to judge
    bool verbose = false;
    bool warnCheck = false;
    bool english = false; // --english: English words, whatever the locale says
    bool german = false; // --german: German words
    char separator = 0; // 0: found from the header line
    std::string bankColumn; // a header name or a column number from 1; empty: found by name
    std::string accountColumn;
    bool noHeader = false; // the CSV's first row is data; the columns are given by number
    std::optional<conversion::Encoding> encoding; // of the CSV input and output; nullopt: found from the input
    std::string outputFile; // -o: the CSV output, written through a temporary file; empty for standard output
};

struct ParsedArguments {
    Options options;
    std::string error; // why the arguments are not usable; empty when they are
};

// Reads the options from "arguments" (without the program's name); an error is worded in the
// language that --english or --german names, else in "localeLanguage".
ParsedArguments parseArguments(std::span<const std::string_view> arguments, account::Language localeLanguage);

// Returns the language of a run with "options" where the user's locale speaks "localeLanguage".
account::Language languageOf(const Options &options, account::Language localeLanguage);

// Returns the text that --help prints, in "language".
std::string_view helpText(account::Language language);

} // namespace cli
