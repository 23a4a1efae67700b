// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "csvreader.h"

#include <cstdint>
#include <string>
#include <vector>

// What the command line needs of the operating system beside its standard files (standardIo in
// cli.h): the arguments and a file opened by its name, both in UTF-8. io_posix.cpp and
// io_windows.cpp each implement this header and standardIo for their system.
namespace cli
{

// Returns the program's arguments without its name, in UTF-8, from main()'s "argc" and "argv"
// (on Windows from the process's UTF-16 command line, which "argv" renders in the ANSI code page).
std::vector<std::string> commandLineArguments(int argc, char **argv);

// A file opened for reading by its name in UTF-8; closed when it goes.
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
    // Reads the file from where the last call ended; valid while the file is.
    Source source() const;

private:
    std::intptr_t m_handle = -1;
    std::uint64_t m_size = 0;
    std::string m_error;
};

} // namespace cli
