// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// A conversion's files on POSIX systems: plain file descriptors.
#include "files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace conversion
{

namespace
{

// The temporary file of an output file while it is written: a run stopped by Ctrl-C, a closed
// terminal or kill (SIGTERM) removes it, and leaves only the file it was to replace.
std::atomic<const char *> temporaryFile { nullptr };
static_assert(std::atomic<const char *>::is_always_lock_free, "the signal handler reads it");

extern "C" void removeTemporaryFileAndStop(int signal)
{
    if (const char *path = temporaryFile.load())
        ::unlink(path);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void removeTemporaryFileOnSignals(const char *path)
{
    temporaryFile = path;
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        // A signal that the caller ignores (nohup) stays ignored.
        struct sigaction current {
        };
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction removing {
        };
        removing.sa_handler = removeTemporaryFileAndStop;
        sigemptyset(&removing.sa_mask);
        ::sigaction(signal, &removing, nullptr);
    }
}

FileError fileError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return { FileError::Cause::NoSuchFile, {} };
    case EACCES:
    case EPERM:
        return { FileError::Cause::NoPermission, {} };
    case EISDIR:
        return { FileError::Cause::Folder, {} };
    case ENOSPC:
    case EDQUOT:
        return { FileError::Cause::DiskFull, {} };
    case EROFS:
        return { FileError::Cause::ReadOnlyFileSystem, {} };
    default:
        return { FileError::Cause::Other, std::strerror(error) };
    }
}

std::optional<FileId> idOf(const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId { std::uint64_t(status.st_dev), std::uint64_t(status.st_ino) };
}

} // namespace

FileError lastFileError() { return fileError(errno); }

Source systemFileSource(SystemFile handle)
{
    const int file = int(handle);
    return [file](char *buffer, std::size_t length) {
        ssize_t count;
        do
            count = ::read(file, buffer, length);
        while (count < 0 && errno == EINTR);
        return std::ptrdiff_t(count);
    };
}

Sink systemFileSink(SystemFile handle, FileError *failure)
{
    const int file = int(handle);
    return [file, failure](std::string_view text) {
        while (!text.empty()) {
            const ssize_t count = ::write(file, text.data(), text.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                if (failure)
                    *failure = count < 0 ? lastFileError() : fileError(ENOSPC);
                return false;
            }
            text.remove_prefix(std::size_t(count));
        }
        return true;
    };
}

std::uint64_t systemFileSize(SystemFile file)
{
    struct stat status {
    };
    return ::fstat(int(file), &status) == 0 && S_ISREG(status.st_mode) ? std::uint64_t(status.st_size) : 0;
}

InputFile::InputFile(const std::string &path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        m_error = lastFileError();
        return;
    }
    // A folder opens for reading on POSIX, but cannot be read.
    struct stat status {
    };
    if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(file);
        m_error = fileError(EISDIR);
        return;
    }
    m_handle = file;
    m_size = systemFileSize(file);
}

InputFile::~InputFile()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}

std::optional<FileId> InputFile::id() const { return regularFileId(m_handle); }

Source InputFile::source() const { return systemFileSource(m_handle); }

std::optional<FileId> regularFileId(SystemFile file)
{
    struct stat status {
    };
    return ::fstat(int(file), &status) == 0 ? idOf(status) : std::nullopt;
}

std::optional<FileId> regularFileId(const std::string &path)
{
    struct stat status {
    };
    return ::stat(path.c_str(), &status) == 0 ? idOf(status) : std::nullopt;
}

bool isOtherThanFile(const std::string &path)
{
    struct stat status {
    };
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool isWriteProtected(const std::string &path) { return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0; }

OutputFile::OutputFile(std::string target, bool removeOnSignals)
    : m_target(std::move(target))
    , m_removeOnSignals(removeOnSignals)
{
    // A symbolic link is followed: the file it names is replaced, and the link stays a link.
    std::error_code error;
    if (std::filesystem::is_symlink(m_target, error)) {
        const std::filesystem::path linked = std::filesystem::weakly_canonical(m_target, error);
        if (!error)
            m_target = linked.string();
    }
    // Beside the target, so that the rename stays on one file system.
    const std::filesystem::path path(m_target);
    m_temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    m_file = ::mkstemp(m_temporary.data());
    if (m_file < 0) {
        m_error = lastFileError();
        m_temporary.clear();
        return;
    }
    if (m_removeOnSignals)
        removeTemporaryFileOnSignals(m_temporary.c_str());
    // The permissions of the file it replaces, or those of a new file.
    struct stat status {
    };
    if (::stat(m_target.c_str(), &status) == 0)
        ::fchmod(m_file, status.st_mode & 07777);
    else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_file, 0666 & ~mask);
    }
}

OutputFile::~OutputFile()
{
    if (m_file >= 0)
        ::close(m_file);
    // Removed before the signals forget it, so that no moment leaves it behind.
    if (!m_committed && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
    if (m_removeOnSignals)
        temporaryFile = nullptr;
}

Sink OutputFile::sink() { return systemFileSink(m_file, &m_error); }

bool OutputFile::commit()
{
    const int file = m_file;
    m_file = -1;
    // The data reaches the disk before it replaces the old file, and the folder's new entry after:
    // a power cut leaves the old file or the new one, never an empty one.
    const bool synced = ::fsync(file) == 0;
    const FileError syncError = synced ? FileError() : lastFileError();
    if (::close(file) != 0 || !synced || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = synced ? lastFileError() : syncError;
        return false;
    }
    if (m_removeOnSignals)
        temporaryFile = nullptr;
    m_committed = true;
    const std::string folder = std::filesystem::path(m_target).parent_path().string();
    if (const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

} // namespace conversion
