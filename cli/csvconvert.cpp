// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "forms.h"

#include "encoding.h"
#include "givenibantext.h"
#include "notetext.h"
#include "words.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace cli
{

namespace
{

// The header names that the columns are found by, as `comparable` writes them: "Konto-Nr." and
// "Konto Nr" are both "kontonr".
constexpr std::string_view bankCodeNames[] = { "blz", "bankleitzahl", "bankcode" };
constexpr std::string_view accountNames[] = { "konto", "kontonummer", "kontonr", "kto", "ktonr", "account", "accountnumber" };
constexpr std::string_view englishNames[] = { "bankcode", "account", "accountnumber" };
// The names in the error when a column is not found, as people write them.
constexpr std::string_view bankCodeNamesShown[] = { "BLZ", "Bankleitzahl", "bank code" };
constexpr std::string_view accountNamesShown[] = { "Konto", "Kontonummer", "Konto-Nr.", "Kto", "account", "account number" };

// The columns the conversion adds, in their order, and the header names that an existing column
// of each goes by: such a column is filled instead of added again.
enum Added { Iban, Bic, BankName, Note, addedCount };
constexpr std::string_view ibanNames[] = { "iban", "ibannummer" };
constexpr std::string_view bicNames[] = { "bic", "swift", "swiftbic" };
constexpr std::string_view bankNames[] = { "bank", "bankname", "kreditinstitut" };
constexpr std::string_view noteNames[] = { "hinweis", "note" };
constexpr std::span<const std::string_view> addedNames[addedCount] = { ibanNames, bicNames, bankNames, noteNames };

// A header name as it is compared: small letters, without blanks, dots and hyphens.
std::string comparable(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c != ' ' && c != '\t' && c != '.' && c != '-')
            text += c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
    }
    return text;
}

// Returns whether "names" holds "name", a header name as `comparable` writes it.
bool contains(std::span<const std::string_view> names, std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }

struct Column {
    std::optional<std::size_t> index;
    std::string error;
};

// Returns the column that "given" names by its number (from 1), nullopt when it is no number.
std::optional<std::size_t> columnNumber(std::string_view given)
{
    std::size_t number = 0;
    if (given.empty() || given.size() > 6 || !std::all_of(given.begin(), given.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    for (const char c : given)
        number = number * 10 + std::size_t(c - '0');
    return number >= 1 ? std::optional<std::size_t>(number - 1) : std::nullopt;
}

// Finds the column that "given" names (a header name, else a number from 1), or without it the
// first one with one of the names "known" (shown as "shown"); "what" and "option" name it in the
// error, which is in German when "german".
Column findColumn(const std::vector<std::string> &header, std::string_view given, std::span<const std::string_view> known,
    std::span<const std::string_view> shown, std::string_view what, std::string_view option, bool german)
{
    if (!given.empty()) {
        if (const auto match = std::find(header.begin(), header.end(), comparable(given)); match != header.end())
            return { std::size_t(match - header.begin()), {} };
        if (const std::optional<std::size_t> number = columnNumber(given); number && *number < header.size())
            return { number, {} };
        return { {}, std::string(option) + (german ? ": die Kopfzeile hat keine Spalte \"" : ": the header has no column \"") + std::string(given) + "\"" };
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (contains(known, header[i]))
            return { i, {} };
    }
    std::string names;
    for (const std::string_view name : shown)
        names += (names.empty() ? "" : ", ") + std::string(name);
    if (german)
        names.replace(names.rfind(", "), 2, " oder ");
    else
        names.insert(names.rfind(", ") + 1, " or");
    if (german)
        return { {}, "die Kopfzeile hat keine Spalte f\u00fcr " + std::string(what) + " (" + names + "); mit " + std::string(option) + " benennen" };
    return { {}, "the header has no " + std::string(what) + " column (" + names + "); name it with " + std::string(option) };
}

// Returns whether the header name "name" (as `comparable` writes it) is a bank code: the first
// row of a file without a header.
bool looksLikeData(const std::string &name)
{
    return name.size() == 8 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns whether the raw field "raw" holds nothing.
bool emptyField(std::string_view raw) { return raw.empty() || raw == "\"\""; }

// Returns the value of the raw field "raw" whole, however long.
std::string fieldValue(std::string_view raw)
{
    std::string scratch(raw.size(), '\0');
    return std::string(unquote(raw, scratch.data(), scratch.size()));
}

// Returns "text" without blanks at its ends, in capitals.
std::string comparableValue(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    std::string value(start == std::string_view::npos ? std::string_view() : text.substr(start, end - start + 1));
    std::transform(value.begin(), value.end(), value.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return value;
}

// Returns whether the BICs "a" and "b" name the same bank: the 8-character form stands for the
// head office, "XXX".
bool sameBic(std::string_view a, std::string_view b)
{
    std::string first = comparableValue(a), second = comparableValue(b);
    for (std::string *bic : { &first, &second })
        if (bic->size() == 8)
            *bic += "XXX";
    return first == second;
}

struct Summary {
    std::uint64_t rows = 0;
    std::uint64_t replaced = 0; // characters that the output's encoding cannot hold
    std::uint64_t formed = 0;
    std::uint64_t changed = 0;
    std::uint64_t checkWarnings = 0;
    std::uint64_t withoutIban = 0;
    // Rows with a given IBAN, by its verdict.
    std::uint64_t givenValid = 0;
    std::uint64_t givenInvalid = 0;
    std::uint64_t givenNotTheBanks = 0;
    std::uint64_t givenNotConfirmable = 0; // valid, at a bank that forms its IBANs itself (counted as valid too)
    std::uint64_t givenOtherAccount = 0; // accepted, but not the IBAN of the bank code and account beside it
    bool dataOutdated = false;
};

// The summary on standard error, in the run's language "german" or English.
std::string summaryText(const Summary &summary, bool german)
{
    std::string text;
    const auto line = [&text](std::string_view key, std::uint64_t value) {
        text += key;
        text += ": ";
        appendNumber(text, value);
        text += '\n';
    };
    line(german ? "Zeilen gelesen" : "rows read", summary.rows);
    line(german ? "IBANs gebildet" : "IBANs formed", summary.formed);
    line(german ? "Zeilen von einer IBAN-Regel ge\u00e4ndert" : "rows changed by an IBAN rule", summary.changed);
    line(german ? "Pr\u00fcfziffer-Warnungen" : "check-digit warnings", summary.checkWarnings);
    line(german ? "Zeilen ohne IBAN" : "rows without an IBAN", summary.withoutIban);
    if (summary.givenValid + summary.givenInvalid + summary.givenNotTheBanks > 0) {
        line(german ? "angegebene IBANs g\u00fcltig" : "given IBANs valid", summary.givenValid);
        if (summary.givenNotConfirmable > 0)
            line(german ? "davon nur von der Bank zu best\u00e4tigen" : "of them only the bank can confirm", summary.givenNotConfirmable);
        line(german ? "angegebene IBANs ung\u00fcltig" : "given IBANs invalid", summary.givenInvalid);
        line(german ? "angegebene IBANs, die die Bank nicht bildet" : "given IBANs not the bank's", summary.givenNotTheBanks);
        if (summary.givenOtherAccount > 0)
            line(german ? "angegebene IBANs eines anderen Kontos als BLZ und Konto" : "given IBANs of another account than bank code and account",
                summary.givenOtherAccount);
    }
    if (summary.replaced > 0)
        line(german ? "Zeichen als \"?\" geschrieben (nicht in der Kodierung der Datei)" : "characters written as \"?\" (not in the file's encoding)",
            summary.replaced);
    return text;
}

// A progress line on a terminal, at most four times a second.
class Progress
{
public:
    // Shows the progress through "total" bytes on "io"'s standard error, in German when "german".
    Progress(Io &io, std::uint64_t total, bool german)
        : m_io(io)
        , m_total(total)
        , m_german(german)
        , m_enabled(io.errIsTerminal && total > io.progressFrom)
    {
    }
    // Takes the progress line away, before anything else is said.
    void clear()
    {
        if (m_shown)
            m_io.err("\r\x1b[K");
        m_shown = false;
    }

    void update(std::uint64_t rows, std::uint64_t bytes)
    {
        // The clock is asked every 16,384 rows, from the first one on.
        if (!m_enabled || (rows & 0x3FFF) != 1)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (m_shown && now - m_last < std::chrono::milliseconds(250))
            return;
        m_shown = true;
        m_last = now;
        std::string line = "\rquindle-iban: ";
        appendNumber(line, std::min<std::uint64_t>(100, bytes * 100 / m_total));
        line += "% (";
        appendNumber(line, rows);
        line += rows == 1 ? (m_german ? " Zeile)" : " row)") : (m_german ? " Zeilen)" : " rows)");
        m_io.err(line);
    }

private:
    Io &m_io;
    const std::uint64_t m_total;
    const bool m_german;
    const bool m_enabled;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace

int convertCsv(const Options &options, const bankdata::Table &table, const Source &input, std::uint64_t inputSize, Io &io)
{
    // The bytes taken from the input, for the progress line, before any decoding.
    std::uint64_t bytesRead = 0;
    const Source counted = [&input, &bytesRead](char *buffer, std::size_t size) {
        const std::ptrdiff_t count = input(buffer, size);
        bytesRead += count > 0 ? std::uint64_t(count) : 0;
        return count;
    };
    // The run's own messages are in its language; the words in the file follow the file's header.
    const account::Language runLanguage = languageOf(options, io.language);
    const bool german = runLanguage == account::Language::German;
    Progress progress(io, inputSize, german);
    std::uint64_t record = 0;
    const auto fail = [&](std::string_view message) {
        progress.clear();
        io.err("quindle-iban: " + std::string(message) + "\n");
        return BadInput;
    };
    const auto failWrite = [&]() {
        progress.clear();
        io.err(writeFailedText(runLanguage));
        return BadInput;
    };

    // The encoding is judged by the start of the input, up to a buffer's worth.
    std::string start(std::max<std::size_t>(io.bufferSize, 4096), '\0');
    std::size_t started = 0;
    std::ptrdiff_t count = 1;
    while (started < start.size() && (count = counted(start.data() + started, start.size() - started)) > 0)
        started += std::size_t(count);
    if (count < 0)
        return fail(german ? "die Eingabe kann nicht gelesen werden" : "cannot read the input");
    start.resize(started);
    const Encoding encoding = options.encoding ? *options.encoding : detectEncoding(start, count == 0);
    // Standard input, judged UTF-8 by its start (a file is judged whole before): a later byte that
    // is not stops the run, rather than come out in a second encoding.
    const auto check = std::make_shared<Utf8Check>();
    Source rest = counted;
    if (!options.encoding && encoding == Encoding::Utf8 && count != 0) {
        check->take(start);
        rest = [counted, check](char *buffer, std::size_t size) {
            const std::ptrdiff_t read = counted(buffer, size);
            return read > 0 && !check->take({ buffer, std::size_t(read) }) ? std::ptrdiff_t(-1) : read;
        };
    }
    CsvReader reader(decodingSource(rest, std::move(start), encoding), options.separator, io.bufferSize);
    const Sink &dataOut = io.data ? io.data : io.out;
    std::shared_ptr<Encoder> encoder;
    if (encoding != Encoding::Utf8 && !io.dataIsText)
        encoder = std::make_shared<Encoder>(dataOut, encoding);
    const Sink out = encoder ? Sink([encoder](std::string_view text) { return encoder->write(text); }) : dataOut;
    // Writes what is buffered; returns false when the output cannot be written.
    const auto finishOutput = [&](CsvWriter &writer) { return writer.flush() && (!encoder || encoder->finish()); };

    const auto readFailure = [&](CsvReader::Status status) {
        if (status == CsvReader::Status::ReadError && !check->valid()) {
            std::string message = german ? "Zeile " : "line ";
            appendNumber(message, check->line());
            return fail(message
                + (german ? " ist kein UTF-8 wie der Anfang der Eingabe; die Eingabe mit --encoding windows-1252 umwandeln"
                          : " is not UTF-8 as the start of the input is; convert the input with --encoding windows-1252"));
        }
        if (status == CsvReader::Status::ReadError)
            return fail(german ? "die Eingabe kann nicht gelesen werden" : "cannot read the input");
        std::string message = german ? "Datensatz " : "record ";
        appendNumber(message, record + 1);
        message += german ? " ist l\u00e4nger als " : " is longer than ";
        appendNumber(message, io.bufferSize);
        return fail(message + (german ? " Bytes" : " bytes"));
    };

    CsvReader::Status status = reader.next();
    CsvWriter writer(out, reader.separator(), io.bufferSize);
    const char separator = reader.separator();
    // A quote that the input leaves open would swallow the rest of the file into one field: the
    // rows before it are written, the conversion stops.
    const auto unclosedQuote = [&]() {
        if (!finishOutput(writer))
            return failWrite();
        std::string message = german ? "Zeile " : "line ";
        appendNumber(message, reader.openQuoteLine());
        message += german ? ": Anführungszeichen nicht geschlossen; " : ": quote not closed; ";
        if (!options.outputFile.empty())
            message += "\"" + options.outputFile + (german ? "\" bleibt, wie es war" : "\" is left as it was");
        else
            message += german ? "die Zeilen davor sind geschrieben" : "the rows before it are written";
        return fail(message);
    };
    // Empty lines and rows of separators only (a spreadsheet's empty rows) go out as they came.
    const auto blank = [&]() { return reader.record().find_first_not_of(separator) == std::string_view::npos; };

    if (reader.hadByteOrderMark() && !io.dataIsText)
        writer.write("\xEF\xBB\xBF");
    writer.write(reader.separatorLine());
    for (; status == CsvReader::Status::Record && blank() && !reader.leftOpen(); status = reader.next()) {
        ++record;
        writer.write(reader.record());
        writer.write(reader.lineEnd());
    }
    if (status == CsvReader::Status::End && options.noHeader) {
        if (!finishOutput(writer))
            return failWrite();
        io.err(summaryText({}, german));
        return Success;
    }
    if (status == CsvReader::Status::End)
        return fail(german ? "die Eingabe hat keine Kopfzeile" : "the input has no header line");
    if (status != CsvReader::Status::Record)
        return readFailure(status);
    if (reader.leftOpen())
        return unclosedQuote();

    // The columns: by the header's names, or by number without a header, where the first row is
    // the first of the data and gives the width that the added columns stand after.
    const std::size_t headerWidth = reader.fieldCount();
    if (headerWidth > CsvReader::maxFields) {
        std::string message = german ? "die erste Zeile hat mehr als " : "the first row has more than ";
        appendNumber(message, CsvReader::maxFields);
        return fail(message + (german ? " Felder" : " fields"));
    }
    std::vector<std::string> header;
    if (!options.noHeader) {
        for (std::size_t i = 0; i < headerWidth; ++i) {
            std::array<char, 256> scratch;
            header.push_back(comparable(unquote(reader.field(i), scratch.data(), scratch.size())));
        }
    }
    std::size_t bankIndex = 0;
    std::size_t accountIndex = 0;
    // A file with an IBAN column and neither a bank code nor an account column (nor options naming
    // them): its IBANs are checked, and its rows get their banks.
    const auto ibanColumn = std::find_if(header.begin(), header.end(), [](const std::string &name) { return contains(ibanNames, name); });
    const bool ibansOnly = !options.noHeader && options.bankColumn.empty() && options.accountColumn.empty() && ibanColumn != header.end()
        && std::none_of(header.begin(), header.end(), [](const std::string &name) { return contains(bankCodeNames, name) || contains(accountNames, name); });
    if (options.noHeader) {
        const std::optional<std::size_t> bankNumber = columnNumber(options.bankColumn);
        const std::optional<std::size_t> accountNumber = columnNumber(options.accountColumn);
        if (!bankNumber || !accountNumber)
            return fail(german ? "--no-header braucht --bank-column und --account-column als Nummern (ab 1)"
                               : "--no-header needs --bank-column and --account-column as numbers (from 1)");
        bankIndex = *bankNumber;
        accountIndex = *accountNumber;
    } else if (ibansOnly) {
        // Past the header's columns, where no column of the file is taken for them.
        bankIndex = headerWidth;
        accountIndex = headerWidth + 1;
    } else {
        const Column bankColumn
            = findColumn(header, options.bankColumn, bankCodeNames, bankCodeNamesShown, german ? "die Bankleitzahl" : "bank code", "--bank-column", german);
        const Column accountColumn
            = findColumn(header, options.accountColumn, accountNames, accountNamesShown, german ? "das Konto" : "account", "--account-column", german);
        // A bank code where the header should be: the file has none, and its first row would be lost.
        const bool firstRowIsData = bankColumn.index ? looksLikeData(header[*bankColumn.index]) : std::any_of(header.begin(), header.end(), looksLikeData);
        if (firstRowIsData) {
            std::string message = german ? "Zeile " : "line ";
            appendNumber(message, reader.line());
            return fail(message
                + (german ? " sieht wie Daten aus, nicht wie eine Kopfzeile; eine Datei ohne Kopfzeile mit --no-header und den Spalten als Nummern umwandeln"
                          : " looks like data, not like a header; convert a file without a header with --no-header and the columns by number"));
        }
        if (!bankColumn.index)
            return fail(bankColumn.error);
        if (!accountColumn.index)
            return fail(accountColumn.error);
        bankIndex = *bankColumn.index;
        accountIndex = *accountColumn.index;
    }
    if (bankIndex == accountIndex)
        return fail(
            german ? "Bankleitzahl und Kontonummer k\u00f6nnen nicht dieselbe Spalte sein" : "the bank code and the account number cannot be the same column");

    // English headers: a column found by an English name, and none by a German one.
    const auto english = [&header](std::size_t i) { return i < header.size() && contains(englishNames, header[i]); };
    const auto germanName
        = [&](std::size_t i) { return i < header.size() && (contains(bankCodeNames, header[i]) || contains(accountNames, header[i])) && !english(i); };
    const bool englishHeader = (english(bankIndex) || english(accountIndex)) && !germanName(bankIndex) && !germanName(accountIndex);
    // The words in the file follow its header's language, unless --english or --german names one.
    const account::Language language = options.english || (englishHeader && !options.german) ? account::Language::English : account::Language::German;
    const bool germanFile = language == account::Language::German;

    // Columns the header already has are filled; the others are added after the header's.
    std::vector<int> filledColumn(header.size(), -1); // the Added that each header column takes
    std::vector<Added> appended;
    for (int added = 0; added < addedCount; ++added) {
        // A file of IBANs alone keeps them as they are: its IBAN column is neither added nor filled.
        if (ibansOnly && added == Iban)
            continue;
        const auto existing = std::find_if(header.begin(), header.end(), [added](const std::string &name) { return contains(addedNames[added], name); });
        if (existing != header.end() && filledColumn[std::size_t(existing - header.begin())] < 0 && existing - header.begin() != std::ptrdiff_t(bankIndex)
            && existing - header.begin() != std::ptrdiff_t(accountIndex))
            filledColumn[std::size_t(existing - header.begin())] = added;
        else
            appended.push_back(Added(added));
    }
    const bool fillsColumns = std::any_of(filledColumn.begin(), filledColumn.end(), [](int added) { return added >= 0; });
    // The column of the IBANs that the file gives: read, and beside accounts filled where empty.
    const auto givenColumn = std::find(filledColumn.begin(), filledColumn.end(), int(Iban));
    std::optional<std::size_t> ibanIndex;
    if (ibansOnly)
        ibanIndex = std::size_t(ibanColumn - header.begin());
    else if (givenColumn != filledColumn.end())
        ibanIndex = std::size_t(givenColumn - filledColumn.begin());
    const std::size_t fieldsNeeded = ibansOnly ? *ibanIndex + 1 : std::max(bankIndex, accountIndex) + 1;

    // Every line of the output ends as the first does (a last line without an end gets one).
    const std::string lineEnd = reader.lineEnd().empty() ? std::string("\n") : std::string(reader.lineEnd());
    if (!options.noHeader) {
        ++record;
        const std::string_view headerNames[addedCount] = { "IBAN", "BIC", "Bank", germanFile ? "Hinweis" : "Note" };
        writer.write(reader.record());
        for (const Added added : appended)
            writer.writeField(headerNames[added]);
        writer.write(lineEnd);
        status = reader.next();
    }

    Summary summary;
    std::string noteText;
    const account::Data data(table, io.today);
    const account::IbanChecker checker(data);
    // Counts the verdict on a given IBAN in the summary.
    const auto countGiven = [&summary](const account::IbanVerdict &verdict) {
        summary.givenValid += verdict.accepted();
        summary.givenNotTheBanks += verdict.notTheBanks();
        summary.givenNotConfirmable += verdict.notConfirmable();
        summary.givenInvalid += !verdict.accepted() && !verdict.notTheBanks();
    };
    // Writes the current row with the added values "iban", "bic", "bankName" and "note": its fields
    // up to the header's width (a short row filled up), the added columns, then its further fields.
    const auto writeRow = [&](std::string_view iban, std::string_view bic, std::string_view bankName, std::string_view note) {
        const std::string_view text = reader.record();
        const std::size_t fields = reader.fieldCount();
        // Every note reaches the row: a BIC or bank name of the file's own that is not the bank's is
        // named, and the user's text in the note column stays before the program's notes (a note
        // of an earlier run is replaced by today's, so that converting the output again changes
        // nothing).
        std::string notes(note);
        std::string noteCell;
        bool userNote = false;
        for (std::size_t i = 0; fillsColumns && i < std::min(headerWidth, fields); ++i) {
            const std::string_view raw = reader.field(i);
            if (filledColumn[i] < 0 || emptyField(raw))
                continue;
            const std::string value = fieldValue(raw);
            if (filledColumn[i] == Bic && !bic.empty() && !sameBic(value, bic))
                notes += std::string(notes.empty() ? "" : account::noteSeparator) + account::differsFromBankText(true, value, bic, language);
            else if (filledColumn[i] == BankName && !bankName.empty() && comparableValue(value) != comparableValue(bankName))
                notes += std::string(notes.empty() ? "" : account::noteSeparator) + account::differsFromBankText(false, value, bankName, language);
            else if (filledColumn[i] == Note) {
                noteCell = value;
                userNote = true;
            }
        }
        if (userNote) {
            const std::string earlier = std::string(account::noteSeparator) + notes;
            if (noteCell == notes)
                noteCell.clear();
            else if (!notes.empty() && noteCell.ends_with(earlier))
                noteCell.resize(noteCell.size() - earlier.size());
            if (!noteCell.empty() && !notes.empty())
                noteCell += account::noteSeparator;
            noteCell += notes;
        }
        const std::array<std::string_view, addedCount> values = { iban, bic, bankName, notes };
        std::size_t split = text.size();
        if (fields > headerWidth) {
            const std::string_view last = reader.field(headerWidth - 1);
            split = std::size_t(last.data() + last.size() - text.data());
        }
        if (!fillsColumns) {
            writer.write(text.substr(0, split));
            for (std::size_t i = fields; i < headerWidth; ++i)
                writer.write(separator);
        } else {
            for (std::size_t i = 0; i < headerWidth; ++i) {
                if (i > 0)
                    writer.write(separator);
                const std::string_view cell = reader.field(i);
                if (filledColumn[i] == Note && userNote)
                    writer.writeValue(noteCell);
                else if (filledColumn[i] >= 0 && emptyField(cell))
                    writer.writeValue(values[std::size_t(filledColumn[i])]);
                else
                    writer.write(cell);
            }
        }
        for (const Added added : appended)
            writer.writeField(values[added]);
        writer.write(text.substr(split));
        writer.write(lineEnd);
    };
    // Returns whether the current row has a field beyond the header's width that holds something.
    const auto furtherFieldsFilled = [&]() {
        const std::size_t fields = reader.fieldCount();
        for (std::size_t i = headerWidth; i < std::min(fields, CsvReader::maxFields); ++i) {
            if (!emptyField(reader.field(i)))
                return true;
        }
        if (fields <= CsvReader::maxFields)
            return false;
        // Fields past the kept ones: anything but separators.
        const std::string_view last = reader.field(CsvReader::maxFields - 1);
        const std::string_view rest = reader.record().substr(std::size_t(last.data() + last.size() - reader.record().data()));
        return rest.find_first_not_of(separator) != std::string_view::npos;
    };

    std::array<char, 64> bankScratch;
    std::array<char, 64> accountScratch;
    std::array<char, 64> ibanScratch;
    // A field's text: a quoted one without its quotes, in "scratch". One too long for the scratch
    // is no bank code, account or IBAN: it stays as it came, quotes and all, to be refused rather
    // than cut to a number that looks right.
    const auto cell = [](std::string_view raw, std::array<char, 64> &scratch) {
        if (raw.find('"') == std::string_view::npos)
            return raw;
        bool cut = false;
        const std::string_view text = unquote(raw, scratch.data(), scratch.size(), &cut);
        return cut ? raw : text;
    };
    for (; status == CsvReader::Status::Record; status = reader.next()) {
        ++record;
        if (reader.leftOpen())
            return unclosedQuote();
        if (blank()) {
            writer.write(reader.record());
            writer.write(lineEnd);
            continue;
        }
        ++summary.rows;
        noteText.clear();
        const bool further = reader.fieldCount() > headerWidth && furtherFieldsFilled();
        // The note on fields beyond the header, after the account's own.
        const auto noteFurtherFields = [&]() {
            if (further)
                noteText += std::string(noteText.empty() ? "" : account::noteSeparator)
                    + (germanFile ? "weitere Felder nach den neuen Spalten" : "further fields after the added columns");
        };

        if (reader.fieldCount() < fieldsNeeded) {
            ++summary.withoutIban;
            noteText = tooFewFieldsText(language);
            noteFurtherFields();
            writeRow({}, {}, {}, noteText);
        } else if (ibansOnly && emptyField(reader.field(*ibanIndex))) {
            // A row of a file of IBANs without one gives no bank details at all.
            ++summary.withoutIban;
            noteText = account::noteText(account::Answer(), account::Note::NothingGiven, table.edition(), language);
            noteFurtherFields();
            writeRow({}, {}, {}, noteText);
        } else if (ibansOnly
            || (ibanIndex && !emptyField(reader.field(*ibanIndex)) && emptyField(reader.field(bankIndex)) && emptyField(reader.field(accountIndex)))) {
            // An IBAN alone, in a file of IBANs or in a row without bank code and account.
            const account::IbanVerdict verdict = checker.check(cell(reader.field(*ibanIndex), ibanScratch));
            countGiven(verdict);
            // The account of a given IBAN is checked as an account is (--warn-check).
            summary.checkWarnings += verdict.checkFailed();
            const bankdata::Bank *bank = verdict.judged() ? verdict.answer.bank : nullptr;
            account::appendGivenIbanRowNote(noteText, verdict, table.edition(), language);
            noteFurtherFields();
            writeRow({}, bank ? bank->bic : std::string_view(), bank ? bank->name : std::string_view(), noteText);
        } else {
            // Without the paper forms, which the output has no column for.
            const account::Answer answer = account::answer(
                data, { "DE", cell(reader.field(bankIndex), bankScratch), cell(reader.field(accountIndex), accountScratch) }, account::Forms::Electronic);
            const bool withIban = answer.withIban;
            // With an IBAN the bank of its bank code; without one the bank entered, to recognise it by.
            const bankdata::Bank *bank = answer.bank;
            const std::string_view bic = bank ? bank->bic : std::string_view();
            const std::string_view name = bank ? bank->name : std::string_view();
            std::string_view iban;
            if (withIban) {
                ++summary.formed;
                summary.changed += answer.has(account::Note::RuleChangedIban);
                summary.checkWarnings += answer.check == checkdigits::Result::Invalid;
                iban = { answer.iban.data(), answer.iban.size() };
            } else
                ++summary.withoutIban;
            // Every note of the row, but the data's age, which the summary says once.
            noteText = account::joinedNotes(answer, table.edition(), language, false);
            if (ibanIndex && !emptyField(reader.field(*ibanIndex))) {
                const account::IbanVerdict verdict = checker.check(cell(reader.field(*ibanIndex), ibanScratch));
                countGiven(verdict);
                summary.givenOtherAccount += account::differsFromAccount(verdict, answer);
                const std::string mismatch = account::givenIbanAgainstAccountText(verdict, answer, language);
                if (!mismatch.empty())
                    noteText += std::string(noteText.empty() ? "" : account::noteSeparator) + mismatch;
            }
            noteFurtherFields();
            writeRow(iban, bic, name, noteText);
        }
        progress.update(summary.rows, bytesRead);
    }
    if (!finishOutput(writer))
        return failWrite();
    if (status != CsvReader::Status::End)
        return readFailure(status);

    progress.clear();
    summary.replaced = encoder ? encoder->replaced() : 0;
    summary.dataOutdated = data.outdated() && summary.rows > 0;
    std::string report = summaryText(summary, german);
    if (summary.dataOutdated) {
        account::Answer outdated;
        report += (german ? "Hinweis: " : "note: ") + account::noteText(outdated, account::Note::DataOutdated, table.edition(), runLanguage) + "\n";
    }
    io.err(report);
    // The worst row decides.
    const bool someWithoutIban = summary.withoutIban > 0 || summary.givenInvalid + summary.givenNotTheBanks + summary.givenOtherAccount > 0;
    return exitStatus(someWithoutIban   ? account::Outcome::NoIban
            : summary.checkWarnings > 0 ? account::Outcome::CheckWarning
                                        : account::Outcome::Iban,
        options);
}

} // namespace cli
