// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"
#include "files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// quindle-iban, the command line beside the window: the IBAN of one German account, or of every
// row of a CSV file. The answer for an account comes from the account library, as in the window;
// this library only parses the command line (arguments.h) and turns the answers into lines
// (single.cpp, singleiban.cpp); a CSV file is converted by the conversion library, as the window
// converts it. The program's main() only connects `run` to the process's files (`standardIo`).
namespace cli
{

using conversion::FileId;
using conversion::Sink;
using conversion::Source;

enum ExitStatus {
    Success = 0,
    NotUsable = 1, // no IBAN may be formed or used (for some row), a given IBAN is invalid, or a bank file would not be used
    BadInput = 2, // bad input or usage, or the output could not be written
    CheckWarning = 3, // with --warn-check: an account number fails its check digit
};

// Where the program reads and writes, and what it knows of its surroundings.
struct Io {
    Source input; // standard input
    std::uint64_t inputSize = 0; // the size of standard input when it is a regular file, otherwise 0
    std::optional<FileId> inputFile; // standard input's file when it is a regular one
    std::optional<FileId> outputFile; // standard output's file when it is a regular one
    Sink out; // text: answers, help
    std::shared_ptr<conversion::FileError> outFailure = std::make_shared<conversion::FileError>(); // why "out" failed, when it can tell
    Sink err; // text: messages
    // Standard output for the CSV data (empty: "out"): the bytes as the input's encoding has them,
    // or, where "dataIsText" (a console), text in UTF-8, the data decoded.
    Sink data;
    bool dataIsText = false;
    bool errIsTerminal = false;
    std::string today; // YYYY-MM-DD, for the age of the bank data
    std::vector<std::filesystem::path> dataFolders; // where a newer bank code file may be: the user's folder, then the system's
    account::Language language = account::Language::German; // of the user's locale
    std::size_t bufferSize = std::size_t(1) << 20; // of the CSV reader and writer each
    std::uint64_t progressFrom = std::uint64_t(4) << 20; // a larger input file shows progress on a terminal
};

// Runs the program with the command-line "arguments" (without the program's name) on "io";
// returns the exit status.
int run(std::span<const std::string_view> arguments, Io &io);

// Returns the program's arguments without its name, in UTF-8, from main()'s "argc" and "argv"
// (on Windows from the process's UTF-16 command line, which "argv" renders in the ANSI code page).
std::vector<std::string> commandLineArguments(int argc, char **argv);

// Returns the process's standard input, output and error, today's date, the language of the
// user's locale (as the window takes it) and the data folders.
Io standardIo();

} // namespace cli
