// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "cli.h"

#include "forms.h"
#include "progver.h"
#include "system.h"
#include "userbankfile.h"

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
    const InputFile file(path);
    if (!file.isOpen()) {
        io.err("quindle-iban: cannot open \"" + path + "\": " + file.error() + "\n");
        return BadInput;
    }
    return convertCsv(options, table, file.source(), file.size(), io);
}

} // namespace

int run(std::span<const std::string_view> arguments, Io &io)
{
    const ParsedArguments parsed = parseArguments(arguments);
    if (!parsed.error.empty()) {
        io.err("quindle-iban: " + parsed.error + "\nTry 'quindle-iban --help'.\n");
        return BadInput;
    }
    const Options &options = parsed.options;
    switch (options.mode) {
    case Options::Mode::Help:
        io.out(helpText());
        return Success;
    case Options::Mode::Version:
        io.out("quindle-iban " + utf8(version::ProgVer()) + "\n");
        return Success;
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
