// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "arguments.h"

#include <string>
#include <vector>

namespace cli
{

namespace
{

// A separator as the user may write it: the character itself, or its name for the shell's sake.
char separatorOf(std::string_view text)
{
    if (text == "tab" || text == "\\t")
        return '\t';
    if (text == "semicolon")
        return ';';
    if (text == "comma")
        return ',';
    if (text.size() == 1 && text[0] != '"' && text[0] != '\r' && text[0] != '\n')
        return text[0];
    return 0;
}

} // namespace

std::string_view helpText()
{
    return "Usage: quindle-iban [--verbose] [--warn-check] [--english] BANKCODE ACCOUNT\n"
           "       quindle-iban --csv [FILE] [-o OUTPUT] [--separator SEP] [--bank-column COLUMN] [--account-column COLUMN]\n"
           "                    [--no-header] [--encoding ENCODING] [--warn-check] [--english]\n"
           "\n"
           "Computes the IBAN of a German bank account with the Bundesbank's bank data, IBAN rules and\n"
           "check-digit methods.\n"
           "\n"
           "One account: prints the IBAN (electronic form) on the first line. Without an IBAN, prints\n"
           "the reason on standard error.\n"
           "  -v, --verbose          also print the paper form, bank, BIC, IBAN rule, check and notes,\n"
           "                         one \"key: value\" per line\n"
           "\n"
           "Many accounts: --csv reads CSV from FILE (standard input without FILE or with \"-\") and\n"
           "writes every row to standard output (or OUTPUT) with the columns IBAN, BIC, Bank and Hinweis\n"
           "added (IBAN, BIC, Bank, Note with --english or English headers); columns of these names that\n"
           "the file has are filled instead. A summary goes to standard error. The output keeps the\n"
           "input's encoding (UTF-8, Windows-1252, or UTF-16 with a byte-order mark), separator, line\n"
           "ends and Excel's \"sep=\" line.\n"
           "      --csv [FILE]       convert the CSV file FILE\n"
           "  -o, --output OUTPUT    write to the file OUTPUT (through a temporary file beside it, which\n"
           "                         replaces OUTPUT only when the whole input is converted; not FILE)\n"
           "      --separator SEP    the field separator (';', ',', 'tab'); found from the header otherwise\n"
           "      --bank-column COLUMN, --account-column COLUMN\n"
           "                         the bank code and account columns, by header name or number (from 1);\n"
           "                         found by the names BLZ, Bankleitzahl, bank code and Konto,\n"
           "                         Kontonummer, Konto-Nr., Kto, account, account number otherwise\n"
           "                         (case, blanks, dots and hyphens do not count)\n"
           "      --no-header        the first row is data: give both columns by number\n"
           "      --encoding ENCODING\n"
           "                         the encoding of input and output (utf-8, windows-1252, utf-16le,\n"
           "                         utf-16be); found from the input otherwise\n"
           "\n"
           "      --warn-check       exit with status 3 when an account number fails its check digit\n"
           "      --english          English notes (and CSV headers); German otherwise\n"
           "  -h, --help             print this help\n"
           "      --version          print the version\n"
           "\n"
           "Exit status: 0 an IBAN (every row with an IBAN); 1 no IBAN may be formed (for some row);\n"
           "2 bad input or usage (also an unclosed quote, or an output that is the input); 3 with\n"
           "--warn-check, a failed account check.\n";
}

ParsedArguments parseArguments(std::span<const std::string_view> arguments)
{
    ParsedArguments parsed;
    Options &options = parsed.options;
    std::vector<std::string_view> positional;
    bool csv = false;
    bool csvOnly = false; // an option that only --csv takes was given
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (optionsEnd || argument == "-" || !argument.starts_with('-')) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnd = true;
            continue;
        }
        // --name=value and --name value alike.
        std::string_view value;
        bool hasValue = false;
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
            hasValue = true;
        }
        const auto takeValue = [&]() {
            if (!hasValue && i + 1 < arguments.size()) {
                value = arguments[++i];
                hasValue = true;
            }
            if (!hasValue)
                parsed.error = std::string(argument) + " needs a value";
            return hasValue;
        };
        if (argument == "-h" || argument == "--help")
            options.mode = Options::Mode::Help;
        else if (argument == "--version")
            options.mode = Options::Mode::Version;
        else if (argument == "-v" || argument == "--verbose")
            options.verbose = true;
        else if (argument == "--warn-check")
            options.warnCheck = true;
        else if (argument == "--english")
            options.english = true;
        else if (argument == "--csv")
            csv = true;
        else if (argument == "--no-header") {
            options.noHeader = true;
            csvOnly = true;
        } else if (argument == "--encoding") {
            if (!takeValue())
                return parsed;
            options.encoding = encodingNamed(value);
            csvOnly = true;
            if (!options.encoding) {
                parsed.error = "unknown encoding \"" + std::string(value) + "\" (utf-8, windows-1252, utf-16le, utf-16be)";
                return parsed;
            }
        } else if (argument == "-o" || argument == "--output") {
            if (!takeValue())
                return parsed;
            if (value.empty()) {
                parsed.error = std::string(argument) + " needs a file name";
                return parsed;
            }
            options.outputFile = value == "-" ? std::string() : std::string(value); // "-": standard output, as for the input
            csvOnly = true;
        } else if (argument == "--separator") {
            if (!takeValue())
                return parsed;
            options.separator = separatorOf(value);
            csvOnly = true;
            if (options.separator == 0) {
                parsed.error = "separator must be one character (or tab, semicolon, comma), not a quote or line end: \"" + std::string(value) + "\"";
                return parsed;
            }
        } else if (argument == "--bank-column" || argument == "--account-column") {
            if (!takeValue())
                return parsed;
            if (value.empty()) {
                parsed.error = std::string(argument) + " needs a column name or number";
                return parsed;
            }
            (argument == "--bank-column" ? options.bankColumn : options.accountColumn) = value;
            csvOnly = true;
        } else {
            parsed.error = "unknown option " + std::string(argument);
            return parsed;
        }
        const bool takesValue = argument == "--separator" || argument == "--bank-column" || argument == "--account-column" || argument == "--encoding"
            || argument == "-o" || argument == "--output";
        if (hasValue && !takesValue) {
            parsed.error = std::string(argument) + " takes no value";
            return parsed;
        }
    }
    if (options.mode != Options::Mode::Single)
        return parsed;
    if (csv) {
        options.mode = Options::Mode::Csv;
        if (positional.size() > 1)
            parsed.error = "--csv takes one file, not " + std::to_string(positional.size());
        else if (!positional.empty())
            options.file = positional.front();
        return parsed;
    }
    if (csvOnly)
        parsed.error = "--separator, --bank-column, --account-column, --no-header, --encoding and -o need --csv";
    else if (positional.size() != 2)
        parsed.error = positional.size() < 2 ? "missing " + std::string(positional.empty() ? "BANKCODE and ACCOUNT" : "ACCOUNT")
                                             : "too many arguments (expected BANKCODE ACCOUNT)";
    else {
        options.bankCode = positional[0];
        options.accountNumber = positional[1];
    }
    return parsed;
}

} // namespace cli
