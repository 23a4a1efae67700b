// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "cli.h"

#include "forms.h"
#include "progver.h"
#include "userbankfile.h"
#include "words.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli
{

namespace
{

std::string utf8(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t c : text) {
        if (c < 0x80)
            bytes += char(c);
        else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Converts the CSV file "path" with the bank data "table".
int convertFile(const Options &options, const bankdata::Table &table, const std::string &path, Io &io)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        io.err("quindle-iban: cannot open \"" + path + "\": " + std::strerror(errno) + "\n");
        return BadInput;
    }
    struct stat status {
    };
    const std::uint64_t size = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? std::uint64_t(status.st_size) : 0;
    const Source source = [file](char *buffer, std::size_t length) {
        ssize_t count;
        do
            count = ::read(file, buffer, length);
        while (count < 0 && errno == EINTR);
        return std::ptrdiff_t(count);
    };
    const int result = convertCsv(options, table, source, size, io);
    ::close(file);
    return result;
}

} // namespace

int run(std::span<const std::string_view> arguments, Io &io)
{
    const ParsedArguments parsed = parseArguments(arguments, io.language);
    const Options &options = parsed.options;
    const bool german = languageOf(options, io.language) == account::Language::German;
    if (!parsed.error.empty()) {
        io.err("quindle-iban: " + parsed.error + (german ? "\nSiehe 'quindle-iban --help'.\n" : "\nTry 'quindle-iban --help'.\n"));
        return BadInput;
    }
    // What the program writes must arrive, or the user learns that it did not.
    const auto print = [&](std::string_view text) {
        if (io.out(text))
            return Success;
        io.err(writeFailedText(languageOf(options, io.language)));
        return BadInput;
    };
    switch (options.mode) {
    case Options::Mode::Help:
        return print(helpText(languageOf(options, io.language)));
    case Options::Mode::Version:
        return print("quindle-iban " + utf8(version::ProgVer()) + "\n");
    case Options::Mode::Single:
    case Options::Mode::Csv:
        break;
    }
    // A newer bank code file in the user's data folder takes the built-in table's place, as in
    // the window.
    const std::optional<bankdata::Table> userTable = bankdata::readUserBankFile(io.dataFolder, bankdata::Table::builtIn());
    const bankdata::Table &table = userTable ? *userTable : bankdata::Table::builtIn();
    if (options.mode == Options::Mode::Single)
        return runSingle(options, table, io);
    if (options.file.empty() || options.file == "-")
        return convertCsv(options, table, io.input, io.inputSize, io);
    return convertFile(options, table, options.file, io);
}

} // namespace cli
