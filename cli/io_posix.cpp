// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The command line's files on POSIX systems: plain file descriptors.
#include "cli.h"
#include "system.h"

#include "userbankfile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli
{

namespace
{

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

Source InputFile::source() const { return fileSource(int(m_handle)); }

Io standardIo()
{
    Io io;
    io.input = fileSource(STDIN_FILENO);
    io.inputSize = regularFileSize(STDIN_FILENO);
    io.out = fileSink(STDOUT_FILENO);
    io.err = fileSink(STDERR_FILENO);
    io.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    io.today = date;
    io.dataFolder = bankdata::userDataFolder();
    return io;
}

} // namespace cli
