// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "bankdata.h"
#include "bundesbankfile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A newer bank code file of the Bundesbank that the user (in the user's data folder) or the
// administrator (in a system data folder) puts there takes the place of the built-in table, for
// the window and the command line alike.
//
// The folders are listed by `dataFolders`; `findBankFiles` lists their files with the day each one
// counts from (`BankFile`); `chooseBankData` reads them newest first and takes the first one that
// reads cleanly and is not older than the built-in data, judging each one it reads
// (`judgeBankFile`), so that the program can say which file it did not take and why.
namespace bankdata
{

// A bank code file in a data folder, with the day from which it counts.
struct BankFile {
    std::filesystem::path path;
    std::string edition; // YYYY-MM-DD: the date in the name, else the day the file was last written
    bool dated = false; // whether the edition comes from the name; otherwise the file's edition is unknown
};

// Whether a bank code file is taken, or why not.
enum class Verdict {
    Used, // reads cleanly and is not older than the built-in data
    NotTxt, // the name does not end in .txt, so no folder's file is looked at
    Unreadable,
    Empty,
    SavedAsUtf8, // converted from the Bundesbank's ISO 8859-1
    BadLine, // a line that is no record
    Older, // older than the built-in data
    NewerFileUsed, // sound, but a newer file is taken
    NotYetValid, // sound, but valid only from a later day (the Bundesbank publishes its files weeks ahead)
};

// A file and the verdict on it.
struct Judgement {
    BankFile file;
    Verdict verdict = Verdict::Used;
    std::size_t line = 0; // BadLine: the number of the first line that is no record (from 1)
    std::size_t badLines = 0; // BadLine: how many lines are no record
    std::string olderThan; // Older: the edition of the built-in data
    std::filesystem::path newerFile; // NewerFileUsed: the file taken instead
};

// Returns whether "judgement" names a file that is waiting for its day rather than at fault.
inline bool waitsForItsDay(const Judgement &judgement) { return judgement.verdict == Verdict::NotYetValid; }

// The bank data the program answers with.
struct BankData {
    std::optional<Table> fileTable; // the table of the file taken; nothing when the built-in table answers
    std::optional<BankFile> file; // the file taken
    std::vector<Judgement> notUsed; // the files newer than the one taken (or than the built-in data), newest first

    // Returns the table that answers: the file's, else "builtIn".
    const Table &table(const Table &builtIn) const { return fileTable ? *fileTable : builtIn; }
};

// Returns the file at "path" with its edition: the date in its name, else the day it was last
// written (in local time), else (when that cannot be read) an empty edition.
BankFile bankFileAt(const std::filesystem::path &path);

// Returns whether "path" is named as a bank code file: its name ends in .txt, in any case.
bool hasBankFileName(const std::filesystem::path &path);

// Returns the bank code files (*.txt) in the folders "folders", in their order, the files of a
// folder by name, the last first; a folder that does not exist has none.
std::vector<BankFile> findBankFiles(std::span<const std::filesystem::path> folders);

// Judges the bank code file "file" as "result" read it, against data of the edition "edition" (the
// built-in data's, or the data that an import replaces) on the day "today": the one judgement of
// a Bundesbank file, for the data folders and the importer alike.
Judgement judgeReadBankFile(const BankFile &file, const ReadResult &result, std::string_view edition, std::string_view today);

// Reads "file" and judges it against the built-in data "builtIn" on the day "today" (YYYY-MM-DD):
// a sound file of a later day waits for it; when it is used and "table" is not nullptr, puts its
// table there.
Judgement judgeBankFile(const BankFile &file, const Table &builtIn, std::string_view today, std::optional<Table> *table = nullptr);

// Takes the newest of "files" (of one edition, the one listed first) that is used when judged
// against "builtIn" on "today", reading no more files than it must.
BankData chooseBankData(std::vector<BankFile> files, const Table &builtIn, std::string_view today);

// The same for the files in "folders".
BankData readBankData(std::span<const std::filesystem::path> folders, const Table &builtIn, std::string_view today);

// Judges the file at "path" on "today" as if it were put into the first of "folders" beside their
// files: used, or why not (a newer sound file in the folders being one reason); "builtIn" is the
// built-in data.
Judgement checkBankFile(const std::filesystem::path &path, std::span<const std::filesystem::path> folders, const Table &builtIn, std::string_view today);

// Returns the value of the environment variable "name" as a path, empty when it is unset.
using Environment = std::function<std::filesystem::path(const char *name)>;

// Returns the user's data folder of the program, where such a file goes, from the environment
// "environment": $XDG_DATA_HOME/Kestmoor/Quindle, else $HOME/.local/share/Kestmoor/Quindle (on
// Windows %APPDATA%\Kestmoor\Quindle), the folder the window finds as Qt's generic data location;
// empty when the environment names none.
std::filesystem::path userDataFolder(const Environment &environment);

// The same from the process's environment.
std::filesystem::path userDataFolder();

// Returns the system's data folders of the program from the environment "environment": each
// absolute folder of $XDG_DATA_DIRS (by default /usr/local/share:/usr/share) with Kestmoor/Quindle
// added; on Windows %PROGRAMDATA%\Kestmoor\Quindle.
std::vector<std::filesystem::path> systemDataFolders(const Environment &environment);

// Returns the user's data folder (when there is one) and then the system's, from the process's
// environment: the folders where the program looks for bank code files.
std::vector<std::filesystem::path> dataFolders();

} // namespace bankdata
