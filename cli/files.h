// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "csvwriter.h"

#include <cstdint>
#include <optional>
#include <string>

// The few calls of the operating system that the command line makes on files (io.cpp): whether
// two names are one file, and an output file that replaces its target only once it is complete.
namespace cli
{

// A file as the system knows it, whatever its names: its device and its number there.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId &) const = default;
};

// Returns the file open as "descriptor" when it is a regular file, nullopt otherwise.
std::optional<FileId> regularFileId(int descriptor);

// Returns the regular file named "path", nullopt when there is none.
std::optional<FileId> regularFileId(const std::string &path);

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

    // Why the file could not be made or replaced; empty while all is well.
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
