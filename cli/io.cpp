// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "cli.h"

#include "lngcode.h"
#include "userbankfile.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace cli
{

namespace
{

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

} // namespace

Io standardIo()
{
    Io io;
    io.input = [](char *buffer, std::size_t length) {
        ssize_t count;
        do
            count = ::read(STDIN_FILENO, buffer, length);
        while (count < 0 && errno == EINTR);
        return std::ptrdiff_t(count);
    };
    struct stat status {
    };
    if (::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode))
        io.inputSize = std::uint64_t(status.st_size);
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
    io.language = registry::languageOf(registry::LngCode()) == u"de" ? account::Language::German : account::Language::English;
    return io;
}

} // namespace cli
