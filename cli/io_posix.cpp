// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The command line's files on POSIX systems: plain file descriptors.
#include "cli.h"
#include "files.h"

#include "lngcode.h"
#include "userbankfile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace cli
{

namespace
{

// The temporary file of -o while it is written: a run stopped by Ctrl-C, a closed terminal or kill
// (SIGTERM) removes it, and leaves only the file it was to replace.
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

Source fileSource(int file)
{
    return [file](char *buffer, std::size_t length) {
        ssize_t count;
        do
            count = ::read(file, buffer, length);
        while (count < 0 && errno == EINTR);
        return std::ptrdiff_t(count);
    };
}

Sink fileSink(int file)
{
    return [file](std::string_view text) {
        while (!text.empty()) {
            const ssize_t count = ::write(file, text.data(), text.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            text.remove_prefix(std::size_t(count));
        }
        return true;
    };
}

// The size of "file" when it is a regular file, otherwise 0.
std::uint64_t regularFileSize(int file)
{
    struct stat status {
    };
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? std::uint64_t(status.st_size) : 0;
}

std::optional<FileId> idOf(const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId { std::uint64_t(status.st_dev), std::uint64_t(status.st_ino) };
}

} // namespace

std::vector<std::string> commandLineArguments(int argc, char **argv) { return std::vector<std::string>(argv + 1, argv + argc); }

InputFile::InputFile(const std::string &path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        m_error = std::strerror(errno);
        return;
    }
    m_handle = file;
    m_size = regularFileSize(file);
}

InputFile::~InputFile()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}

std::optional<FileId> InputFile::id() const { return regularFileId(int(m_handle)); }

Source InputFile::source() const { return fileSource(int(m_handle)); }

std::optional<FileId> regularFileId(int descriptor)
{
    struct stat status {
    };
    return ::fstat(descriptor, &status) == 0 ? idOf(status) : std::nullopt;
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

OutputFile::OutputFile(std::string target)
    : m_target(std::move(target))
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
        m_error = std::strerror(errno);
        m_temporary.clear();
        return;
    }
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
    temporaryFile = nullptr;
}

Sink OutputFile::sink() { return fileSink(m_file); }

bool OutputFile::commit()
{
    const int file = m_file;
    m_file = -1;
    // The data reaches the disk before it replaces the old file, and the folder's new entry after:
    // a power cut leaves the old file or the new one, never an empty one.
    if (::fsync(file) != 0 || ::close(file) != 0 || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    temporaryFile = nullptr;
    m_committed = true;
    const std::string folder = std::filesystem::path(m_target).parent_path().string();
    if (const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

Io standardIo()
{
    Io io;
    io.input = fileSource(STDIN_FILENO);
    io.inputSize = regularFileSize(STDIN_FILENO);
    io.inputFile = regularFileId(STDIN_FILENO);
    io.outputFile = regularFileId(STDOUT_FILENO);
    io.out = fileSink(STDOUT_FILENO);
    io.err = fileSink(STDERR_FILENO);
    io.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    io.today = date;
    io.dataFolders = bankdata::dataFolders();
    io.language = registry::languageOf(registry::LngCode()) == u"de" ? account::Language::German : account::Language::English;
    return io;
}

} // namespace cli
