// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "cli.h"

#include "bankdatatext.h"
#include "encoding.h"
#include "files.h"
#include "forms.h"
#include "progver.h"
#include "userbankfile.h"
#include "words.h"

namespace cli
{

namespace
{

std::string utf8(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text)
        appendUtf8(bytes, unit);
    return bytes;
}

// Converts the CSV from "input" (of "inputSize" bytes when known, the file "inputFile" when it is
// a regular one) to standard output or the file that -o names, but never onto the input itself.
int convertTo(
    const Options &options, const bankdata::Table &table, const Source &input, std::uint64_t inputSize, const std::optional<FileId> &inputFile, Io &io)
{
    const bool german = languageOf(options, io.language) == account::Language::German;
    if (options.outputFile.empty()) {
        // As cat does: appending a file to itself would never end.
        if (inputFile && inputFile == io.outputFile) {
            io.err(german ? "quindle-iban: Eingabedatei ist zugleich die Ausgabedatei\n" : "quindle-iban: the input file is also the output file\n");
            return BadInput;
        }
        return convertCsv(options, table, input, inputSize, io);
    }
    if (inputFile && inputFile == regularFileId(options.outputFile)) {
        io.err("quindle-iban: -o \"" + options.outputFile + (german ? "\" ist die Eingabedatei\n" : "\" is the input file\n"));
        return BadInput;
    }
    const std::string quoted = "\"" + options.outputFile + "\"";
    // A folder, a device or a pipe would be replaced by a file rather than written to.
    if (isOtherThanFile(options.outputFile)) {
        io.err("quindle-iban: -o " + quoted
            + (german ? " ist keine gew\u00f6hnliche Datei (sondern ein Ordner, ein Ger\u00e4t oder eine Pipe)\n"
                      : " is not a regular file (but a folder, a device or a pipe)\n"));
        return BadInput;
    }
    // A file its user protected is refused, as ">" and "cp" refuse it.
    if (isWriteProtected(options.outputFile)) {
        io.err("quindle-iban: -o " + quoted
            + (german ? " ist schreibgesch\u00fctzt: keine Berechtigung, die Datei zu \u00e4ndern\n" : " is write-protected: no permission to change it\n"));
        return BadInput;
    }
    OutputFile output(options.outputFile);
    if (!output.error().empty()) {
        io.err(
            (german ? "quindle-iban: neben " + quoted + " l\u00e4sst sich keine Datei anlegen: " : "quindle-iban: cannot create a file beside " + quoted + ": ")
            + output.error() + "\n");
        return BadInput;
    }
    Io fileIo = io;
    fileIo.data = output.sink();
    fileIo.dataIsText = false;
    const int result = convertCsv(options, table, input, inputSize, fileIo);
    if (result == BadInput)
        return result; // the target stays as it was
    if (!output.commit()) {
        io.err((german ? "quindle-iban: " + quoted + " l\u00e4sst sich nicht schreiben: " : "quindle-iban: cannot write " + quoted + ": ") + output.error()
            + "\n");
        return BadInput;
    }
    return result;
}

// Returns the encoding of the file "path": the one its byte-order mark names, else UTF-8 when all of
// its bytes are, else Windows-1252.
Encoding fileEncoding(const std::string &path, std::size_t bufferSize)
{
    const InputFile file(path);
    const Source source = file.source();
    std::string buffer(std::max<std::size_t>(bufferSize, 4096), '\0');
    Utf8Check check;
    bool first = true;
    for (std::ptrdiff_t count; (count = source(buffer.data(), buffer.size())) > 0;) {
        const std::string_view piece(buffer.data(), std::size_t(count));
        if (const std::optional<Encoding> marked = first ? byteOrderMark(piece) : std::nullopt)
            return *marked;
        first = false;
        if (!check.take(piece))
            return Encoding::Windows1252;
    }
    return check.finish() ? Encoding::Utf8 : Encoding::Windows1252;
}

// Converts the CSV file "path" with the bank data "table".
int convertFile(const Options &options, const bankdata::Table &table, const std::string &path, Io &io)
{
    const InputFile file(path);
    if (!file.isOpen()) {
        const bool german = languageOf(options, io.language) == account::Language::German;
        io.err((german ? "quindle-iban: \"" + path + "\" l\u00e4sst sich nicht \u00f6ffnen: " : "quindle-iban: cannot open \"" + path + "\": ") + file.error()
            + "\n");
        return BadInput;
    }
    // A pipe or device is read once, judged as standard input is.
    if (options.encoding || !file.id())
        return convertTo(options, table, file.source(), file.size(), file.id(), io);
    // A regular file is judged by all of its bytes, so that a late umlaut in Windows-1252 does not
    // come out beside UTF-8 (reading it twice costs far less than converting it).
    Options judged = options;
    judged.encoding = fileEncoding(path, io.bufferSize);
    const InputFile again(path);
    return convertTo(judged, table, again.source(), again.size(), again.id(), io);
}

// Says whether the bank code file "path" would be used, in "language", and returns 0 when it would.
int checkBankFile(const std::string &path, account::Language language, Io &io)
{
    const bankdata::Judgement judgement = bankdata::checkBankFile(path, io.dataFolders, bankdata::Table::builtIn());
    std::string text;
    // What the name and the file's day say of its data, where it is a file that could be read.
    const bool read = judgement.verdict != bankdata::Verdict::NotTxt && judgement.verdict != bankdata::Verdict::Unreadable;
    // A file that could not be read is named in the verdict's line.
    if (read)
        text += account::bankFileText(judgement.file, account::FileShown::Path, language) + "\n"
            + account::verdictText(judgement, account::FileShown::Path, language) + "\n";
    else
        text += account::judgementText(judgement, account::FileShown::Path, language) + "\n";
    if (read && !judgement.file.dated)
        text += std::string(account::undatedFileAdvice(language)) + "\n";
    if (!io.out(text)) {
        io.err(writeFailedText(language));
        return BadInput;
    }
    return judgement.verdict == bankdata::Verdict::Used ? Success : NoIban;
}

} // namespace

int run(std::span<const std::string_view> arguments, Io &io)
{
    const ParsedArguments parsed = parseArguments(arguments, io.language);
    const Options &options = parsed.options;
    const account::Language language = languageOf(options, io.language);
    if (!parsed.error.empty()) {
        io.err(
            "quindle-iban: " + parsed.error + (language == account::Language::German ? "\nSiehe 'quindle-iban --help'.\n" : "\nTry 'quindle-iban --help'.\n"));
        return BadInput;
    }
    // What the program writes must arrive, or the user learns that it did not.
    const auto print = [&](std::string_view text) {
        if (io.out(text))
            return Success;
        io.err(writeFailedText(language));
        return BadInput;
    };
    switch (options.mode) {
    case Options::Mode::Help:
        return print(helpText(language));
    case Options::Mode::CheckBankFile:
        return checkBankFile(options.bankFile, language, io);
    case Options::Mode::Version:
    case Options::Mode::Single:
    case Options::Mode::Iban:
    case Options::Mode::Csv:
        break;
    }
    // A newer bank code file in a data folder takes the built-in table's place, as in the window;
    // a newest file that does not is named once.
    const bankdata::Table &builtIn = bankdata::Table::builtIn();
    const bankdata::BankData data = bankdata::readBankData(io.dataFolders, builtIn);
    if (data.notUsed)
        io.err("quindle-iban: " + account::judgementText(*data.notUsed, account::FileShown::Path, language) + "\n");
    const std::string dataText = account::bankDataText(data, builtIn, account::FileShown::Path, language);
    if (options.mode == Options::Mode::Version) {
        return print("quindle-iban " + utf8(version::ProgVer()) + "\n" + dataText + "\n");
    }
    const bankdata::Table &table = data.table(builtIn);
    if (options.mode == Options::Mode::Single)
        return runSingle(options, table, dataText, io);
    if (options.mode == Options::Mode::Iban)
        return runSingleIban(options, table, dataText, io);
    if (options.file.empty() || options.file == "-")
        return convertTo(options, table, io.input, io.inputSize, io.inputFile, io);
    return convertFile(options, table, options.file, io);
}

} // namespace cli
