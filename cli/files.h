// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "csvwriter.h"

#include "csvreader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The few calls of the operating system that the command line makes beside its standard files
// (standardIo in cli.h): the arguments and files opened by their names, both in UTF-8; whether two
// names are one file; and an output file that replaces its target only once it is complete.
// io_posix.cpp and io_windows.cpp each implement this header and standardIo for their system.
namespace cli
{

// A file as the system knows it, whatever its names: its device and its number there.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId &) const = default;
};

// Returns the program's arguments without its name, in UTF-8, from main()'s "argc" and "argv"
// (on Windows from the process's UTF-16 command line, which "argv" renders in the ANSI code page).
std::vector<std::string> commandLineArguments(int argc, char **argv);

// Returns the file open as "descriptor" when it is a regular file, nullopt otherwise.
std::optional<FileId> regularFileId(int descriptor);

// Returns the regular file named "path", nullopt when there is none.
std::optional<FileId> regularFileId(const std::string &path);

// Returns whether "path" names something that is not a regular file: a folder, a device, a pipe.
bool isOtherThanFile(const std::string &path);

// A file opened for reading by its name in UTF-8; closed when it goes.
// Returns whether "path" names an existing file that the user may not write (write-protected, or
// on a read-only file system), which "-o" must leave alone as ">" and "cp" do.
bool isWriteProtected(const std::string &path);

class InputFile
{
public:
    // Opens the file named "path" (UTF-8).
    explicit InputFile(const std::string &path);
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    bool isOpen() const { return m_error.empty(); }
    // The system's reason why the file could not be opened; empty when it is open.
    const std::string &error() const { return m_error; }
    // The size of a regular file, otherwise 0.
    std::uint64_t size() const { return m_size; }
    // The file when it is a regular one, nullopt otherwise.
    std::optional<FileId> id() const;
    // Reads the file from where the last call ended; valid while the file is.
    Source source() const;

private:
    std::intptr_t m_handle = -1;
    std::uint64_t m_size = 0;
    std::string m_error;
};

// A temporary file beside "target" that takes its place only on `commit`: until then, and when
// the program stops on the way, the target stays as it was.
class OutputFile
{
public:
    // Creates the temporary file beside "target"; `error` says when it cannot be.
    explicit OutputFile(std::string target);
    // Removes the temporary file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Why the temporary file could not be made, or the target not replaced, in the system's words;
    // empty while all is well.
    const std::string &error() const { return m_error; }
    // Returns the sink that writes into the temporary file.
    Sink sink();
    // Closes the temporary file and renames it to the target; returns false (with `error`) when
    // that fails.
    bool commit();

private:
    std::string m_target;
    std::string m_temporary;
    int m_file = -1;
    bool m_committed = false;
    std::string m_error;
};

} // namespace cli
