// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "columns.h"
#include "csvreader.h"
#include "csvwriter.h"
#include "encoding.h"
#include "files.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bankdata
{
class Table;
}

// Converting a member list: every row of a CSV file gets the IBAN, BIC and bank of its bank code
// and account (or its given IBAN judged), and a note with every warning, in the encoding and with
// the separator the file came in. The command line and the window both convert through here.
namespace conversion
{

// What a conversion is asked to do.
struct Settings {
    std::optional<Encoding> encoding; // of the input and output; nullopt: judged from the input
    char separator = 0; // 0: found from the header line
    ColumnChoice columns;
    account::Language language = account::Language::German; // of the messages and the summary
    std::string today; // YYYY-MM-DD, for the bank data's age and validity
    std::size_t bufferSize = std::size_t(1) << 20; // of the reader and writer each
    // The output is shown as text (a Windows console): in UTF-8, the data decoded, without a
    // byte-order mark; otherwise it keeps the input's encoding, byte for byte.
    bool outputIsText = false;
};

// A row that needs attention: no IBAN, a warning, a given IBAN not accepted.
struct ProblemRow {
    std::uint64_t line = 0;
    std::string note;
};

// What a conversion counted.
struct Summary {
    static constexpr std::size_t problemsKept = 100;

    std::uint64_t rows = 0;
    std::uint64_t replaced = 0; // characters that the output's encoding cannot hold
    std::uint64_t formed = 0;
    std::uint64_t changed = 0;
    std::uint64_t checkWarnings = 0;
    std::uint64_t withoutIban = 0;
    // Rows with a given IBAN, by its verdict.
    std::uint64_t givenValid = 0;
    std::uint64_t givenInvalid = 0;
    std::uint64_t givenNotTheBanks = 0;
    std::uint64_t givenNotConfirmable = 0; // valid, at a bank that forms its IBANs itself (counted as valid too)
    std::uint64_t givenOtherAccount = 0; // accepted, but not the IBAN of the bank code and account beside it
    bool dataOutdated = false;
    std::vector<ProblemRow> problems; // the first rows that need attention, up to problemsKept

    // The worst row's outcome.
    account::Outcome outcome() const;
};

// Returns the summary's lines ("key: value"), and the bank data's age where it is outdated, in
// "language", with the bank data of edition "edition".
std::string summaryText(const Summary &summary, const bankdata::Table &table, account::Language language);

struct Result {
    enum class Status {
        Converted, // the whole file: the summary counts it
        Failed, // stopped, `error` says why; a target file is left as it was
        Cancelled, // stopped by the progress callback; a target file is left as it was
    };
    Status status = Status::Converted;
    std::string error; // in the run's language, without the program's name
    bool rowsBeforeWritten = false; // failed at a quote left open, after writing the rows before it
    Summary summary;
};

// Called every few thousand rows with the rows and input bytes done and the input's size (0 when
// unknown); returns false to stop.
using Progress = std::function<bool(std::uint64_t rows, std::uint64_t bytes, std::uint64_t size)>;

// Converts the CSV from "input" (of "inputSize" bytes, 0 when unknown) to "out" as "settings" ask,
// answering from the bank data "table".
Result convert(
    const bankdata::Table &table, const Source &input, std::uint64_t inputSize, const Sink &out, const Settings &settings, const Progress &progress = {});

// Where a conversion reads: a file by its name, else an open source.
struct Input {
    std::string path; // empty: "source"
    Source source;
    std::uint64_t size = 0; // the source's size when known
    std::optional<FileId> file; // the source's file when it is a regular one
};

// Where a conversion writes: a file by its name, replaced once complete, else an open sink.
struct Output {
    std::string path; // empty: "sink"
    Sink sink;
    std::optional<FileId> file; // the sink's file when it is a regular one
    const FileError *sinkFailure = nullptr; // why the sink failed, when it can tell
    bool removeOnSignals = false; // a program stopped by a signal (Ctrl-C, kill) leaves no temporary file
};

// Converts "input" into "output": a file named is judged by all of its bytes for its encoding, the
// input is never the output, a target that is a folder or write-protected is refused, and a
// target file is replaced only once the conversion is complete.
Result convertFile(const bankdata::Table &table, const Input &input, const Output &output, const Settings &settings, const Progress &progress = {});

// Returns the encoding of the file "path": the one its byte-order mark names, else UTF-8 when all
// of its bytes are, else Windows-1252.
Encoding fileEncoding(const std::string &path, std::size_t bufferSize);

// Returns the name that a conversion of "input" proposes for its result: "members.csv" gives
// "members-iban.csv" beside it.
std::string proposedTarget(const std::string &input);

} // namespace conversion
