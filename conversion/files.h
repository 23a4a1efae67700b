// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "csvreader.h"
#include "csvwriter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The files that a conversion reads and writes, opened by their names in UTF-8: whether two names
// are one file, and an output file that replaces its target only once it is complete.
// files_posix.cpp and files_windows.cpp each implement this header for their system.
namespace conversion
{

// A file as the system knows it, whatever its names: its device and its number there.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId &) const = default;
};

// Why a file could not be opened, read or written: the common causes, which the program words in
// the user's language, and the system's own text for the rest.
struct FileError {
    enum class Cause { None, NoSuchFile, NoPermission, Folder, DiskFull, ReadOnlyFileSystem, Other };
    Cause cause = Cause::None;
    std::string systemText; // for Cause::Other
    explicit operator bool() const { return cause != Cause::None; }
};

// Returns the cause of the system's last error (errno, or Windows' last error) in the calling thread.
FileError lastFileError();

// A file the system has open: a descriptor on POSIX, a handle on Windows; for the standard files.
using SystemFile = std::intptr_t;

// Returns a source that reads "file", a sink that writes it (a failed write sets "*failure" when
// given), its size when it is a regular file (else 0), and which file it is when it is a regular one.
Source systemFileSource(SystemFile file);
Sink systemFileSink(SystemFile file, FileError *failure = nullptr);
std::uint64_t systemFileSize(SystemFile file);
std::optional<FileId> regularFileId(SystemFile file);

// Returns the regular file named "path", nullopt when there is none.
std::optional<FileId> regularFileId(const std::string &path);

// Returns whether "path" names something that is not a regular file: a folder, a device, a pipe.
bool isOtherThanFile(const std::string &path);

// Returns whether "path" names an existing file that the user may not write (write-protected, or
// on a read-only file system), which a conversion must leave alone as ">" and "cp" do.
bool isWriteProtected(const std::string &path);

// A file opened for reading by its name in UTF-8; closed when it goes.
class InputFile
{
public:
    // Opens the file named "path" (UTF-8).
    explicit InputFile(const std::string &path);
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    bool isOpen() const { return !m_error; }
    // Why the file could not be opened; no error when it is open.
    const FileError &error() const { return m_error; }
    // The size of a regular file, otherwise 0.
    std::uint64_t size() const { return m_size; }
    // The file when it is a regular one, nullopt otherwise.
    std::optional<FileId> id() const;
    // Reads the file from where the last call ended; valid while the file is.
    Source source() const;

private:
    std::intptr_t m_handle = -1;
    std::uint64_t m_size = 0;
    FileError m_error;
};

// A temporary file beside "target" that takes its place only on `commit`: until then, and when
// the program stops on the way, the target stays as it was.
class OutputFile
{
public:
    // Creates the temporary file beside "target"; `error` says when it cannot be. With
    // "removeOnSignals" a signal that stops the program (Ctrl-C, a closed terminal, kill) removes
    // it first; a program with handlers of its own for them (the window) leaves that unset.
    explicit OutputFile(std::string target, bool removeOnSignals = false);
    // Removes the temporary file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Why the temporary file could not be made, written, or could not replace the target; no
    // error while all is well.
    const FileError &error() const { return m_error; }
    // Returns the sink that writes into the temporary file; a failed write sets `error`.
    Sink sink();
    // Closes the temporary file and renames it to the target; returns false (with `error`) when
    // that fails.
    bool commit();

private:
    std::string m_target;
    std::string m_temporary;
    int m_file = -1;
    bool m_committed = false;
    bool m_removeOnSignals = false;
    FileError m_error;
};

#ifdef _WIN32
// Windows' names and texts are UTF-16; the program's are UTF-8.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);
#endif

} // namespace conversion
