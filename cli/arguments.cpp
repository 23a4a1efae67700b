// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "arguments.h"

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

std::string_view helpText(account::Language language)
{
    if (language == account::Language::German)
        return "Aufruf: quindle-iban [--verbose] [--warn-check] [--english|--german] BANKLEITZAHL KONTO\n"
               "       quindle-iban --csv [DATEI] [--separator ZEICHEN] [--bank-column SPALTE] [--account-column SPALTE]\n"
               "                    [--warn-check] [--english|--german]\n"
               "\n"
               "Berechnet die IBAN eines deutschen Kontos mit den Bankdaten, IBAN-Regeln und\n"
               "Pr\u00fcfzifferverfahren der Bundesbank. Leerzeichen und die Trennzeichen - . / in den\n"
               "Nummern z\u00e4hlen nicht.\n"
               "\n"
               "Ein Konto: schreibt die IBAN (elektronische Form) in die erste Zeile. Ohne IBAN steht der\n"
               "Grund auf der Standardfehlerausgabe.\n"
               "  -v, --verbose          dazu Papierform, Bank, BIC, IBAN-Regel, Pr\u00fcfung und Hinweise,\n"
               "                         je Zeile ein \"Schl\u00fcssel: Wert\" (ohne IBAN auf der Standardfehlerausgabe)\n"
               "\n"
               "Viele Konten: --csv liest CSV aus DATEI (ohne DATEI oder mit \"-\" von der Standardeingabe)\n"
               "und schreibt jede Zeile mit den Spalten IBAN, BIC, Bank und Hinweis auf die Standardausgabe\n"
               "(IBAN, BIC, Bank, Note bei englischen Spaltennamen oder --english). Die Hinweise einer Zeile\n"
               "stehen durch \" | \" getrennt in einer Zelle. Eine Zusammenfassung geht auf die Standardfehlerausgabe.\n"
               "      --csv [DATEI]      die CSV-Datei DATEI umwandeln\n"
               "      --separator ZEICHEN  das Trennzeichen (';', ',', 'tab'); sonst aus der Kopfzeile\n"
               "      --bank-column SPALTE, --account-column SPALTE\n"
               "                         die Spalten der Bankleitzahl und des Kontos, nach Name oder Nummer (ab 1);\n"
               "                         sonst gefunden unter BLZ, Bankleitzahl, bank code und Konto,\n"
               "                         Kontonummer, Konto-Nummer, account, account number\n"
               "\n"
               "      --warn-check       Status 3, wenn eine Konto-Nummer ihre Pr\u00fcfziffer verfehlt\n"
               "      --english, --german  englische oder deutsche Texte; sonst nach der Sprache des Benutzers\n"
               "                         (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
               "  -h, --help             diese Hilfe\n"
               "      --version          die Version\n"
               "\n"
               "Status: 0 eine IBAN (jede Zeile mit IBAN); 1 keine IBAN (f\u00fcr eine Zeile); 2 falsche Eingabe,\n"
               "falscher Aufruf oder Schreibfehler; 3 mit --warn-check eine falsche Pr\u00fcfziffer.\n";
    return "Usage: quindle-iban [--verbose] [--warn-check] [--english|--german] BANKCODE ACCOUNT\n"
           "       quindle-iban --csv [FILE] [--separator SEP] [--bank-column COLUMN] [--account-column COLUMN]\n"
           "                    [--warn-check] [--english|--german]\n"
           "\n"
           "Computes the IBAN of a German bank account with the Bundesbank's bank data, IBAN rules and\n"
           "check-digit methods. Blanks and the separators - . / in the numbers do not count.\n"
           "\n"
           "One account: prints the IBAN (electronic form) on the first line. Without an IBAN, prints\n"
           "the reason on standard error.\n"
           "  -v, --verbose          also print the paper form, bank, BIC, IBAN rule, check and notes,\n"
           "                         one \"key: value\" per line (on standard error when there is no IBAN)\n"
           "\n"
           "Many accounts: --csv reads CSV from FILE (standard input without FILE or with \"-\") and\n"
           "writes every row to standard output with the columns IBAN, BIC, Bank and Hinweis added\n"
           "(IBAN, BIC, Bank, Note with English headers or --english). A row's notes share one cell,\n"
           "separated by \" | \". A summary goes to standard error.\n"
           "      --csv [FILE]       convert the CSV file FILE\n"
           "      --separator SEP    the field separator (';', ',', 'tab'); found from the header otherwise\n"
           "      --bank-column COLUMN, --account-column COLUMN\n"
           "                         the bank code and account columns, by header name or number (from 1);\n"
           "                         found by the names BLZ, Bankleitzahl, bank code and Konto,\n"
           "                         Kontonummer, Konto-Nummer, account, account number otherwise\n"
           "\n"
           "      --warn-check       exit with status 3 when an account number fails its check digit\n"
           "      --english, --german  English or German words; otherwise the user's language\n"
           "                         (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
           "  -h, --help             print this help\n"
           "      --version          print the version\n"
           "\n"
           "Exit status: 0 an IBAN (every row with an IBAN); 1 no IBAN may be formed (for some row);\n"
           "2 bad input, usage or a failed write; 3 with --warn-check, a failed account check.\n";
}

account::Language languageOf(const Options &options, account::Language localeLanguage)
{
    if (options.english)
        return account::Language::English;
    return options.german ? account::Language::German : localeLanguage;
}

ParsedArguments parseArguments(std::span<const std::string_view> arguments, account::Language localeLanguage)
{
    ParsedArguments parsed;
    Options &options = parsed.options;
    // The language is known before any error is worded: the last of --english and --german counts.
    account::Language language = localeLanguage;
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--english" || argument == "--german")
            language = argument == "--english" ? account::Language::English : account::Language::German;
    }
    const bool de = language == account::Language::German;
    const auto quoted = [](std::string_view text) { return "\"" + std::string(text) + "\""; };
    std::vector<std::string_view> positional;
    bool csv = false;
    bool columnGiven = false;
    bool separatorGiven = false;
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
                parsed.error = std::string(argument) + (de ? " braucht einen Wert" : " needs a value");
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
        else if (argument == "--english" || argument == "--german") {
            options.english = argument == "--english";
            options.german = !options.english;
        } else if (argument == "--csv")
            csv = true;
        else if (argument == "--separator") {
            if (!takeValue())
                return parsed;
            options.separator = separatorOf(value);
            separatorGiven = true;
            if (options.separator == 0) {
                parsed.error = (de ? "das Trennzeichen muss ein Zeichen sein (oder tab, semicolon, comma), kein Anf\u00fchrungszeichen und kein Zeilenende: "
                                   : "separator must be one character (or tab, semicolon, comma), not a quote or line end: ")
                    + quoted(value);
                return parsed;
            }
        } else if (argument == "--bank-column" || argument == "--account-column") {
            if (!takeValue())
                return parsed;
            if (value.empty()) {
                parsed.error = std::string(argument) + (de ? " braucht einen Spaltennamen oder eine Spaltennummer" : " needs a column name or number");
                return parsed;
            }
            (argument == "--bank-column" ? options.bankColumn : options.accountColumn) = value;
            columnGiven = true;
        } else {
            parsed.error = (de ? "unbekannte Option " : "unknown option ") + std::string(argument);
            return parsed;
        }
        if (hasValue && !(argument == "--separator" || argument == "--bank-column" || argument == "--account-column")) {
            parsed.error = std::string(argument) + (de ? " nimmt keinen Wert" : " takes no value");
            return parsed;
        }
    }
    if (options.mode != Options::Mode::Single)
        return parsed;
    if (csv) {
        options.mode = Options::Mode::Csv;
        if (positional.size() > 1)
            parsed.error = (de ? "--csv nimmt eine Datei, nicht " : "--csv takes one file, not ") + std::to_string(positional.size());
        else if (!positional.empty())
            options.file = positional.front();
        return parsed;
    }
    if (columnGiven || separatorGiven)
        parsed.error = de ? "--separator, --bank-column und --account-column brauchen --csv" : "--separator, --bank-column and --account-column need --csv";
    else if (positional.size() != 2)
        parsed.error = positional.empty() ? (de ? "BANKLEITZAHL und KONTO fehlen" : "missing BANKCODE and ACCOUNT")
            : positional.size() < 2       ? (de ? "KONTO fehlt" : "missing ACCOUNT")
                                          : (de ? "zu viele Argumente (erwartet: BANKLEITZAHL KONTO)" : "too many arguments (expected BANKCODE ACCOUNT)");
    else {
        options.bankCode = positional[0];
        options.accountNumber = positional[1];
    }
    return parsed;
}

} // namespace cli
