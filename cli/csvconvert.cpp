// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "forms.h"

#include "notetext.h"
#include "words.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace cli
{

namespace
{

// The header names that the columns are found by; case and blanks do not count.
constexpr std::string_view bankCodeNames[] = { "BLZ", "Bankleitzahl", "bank code" };
constexpr std::string_view accountNames[] = { "Konto", "Kontonummer", "Konto-Nummer", "account", "account number" };
constexpr std::string_view englishNames[] = { "bank code", "account", "account number" };

// A header name as it is compared: small letters, without blanks.
std::string comparable(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c != ' ' && c != '\t')
            text += c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
    }
    return text;
}

// Returns whether "names" holds "name", a header name as `comparable` writes it.
bool contains(std::span<const std::string_view> names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(), [name](std::string_view known) { return comparable(known) == name; });
}

struct Column {
    std::optional<std::size_t> index;
    std::string error;
};

// Finds the column that "given" names (a header name, else a number from 1), or without it the
// first one with one of the names "known"; "what" and "option" name it in the error.
Column findColumn(
    const std::vector<std::string> &header, std::string_view given, std::span<const std::string_view> known, std::string_view what, std::string_view option)
{
    if (!given.empty()) {
        const std::string wanted = comparable(given);
        if (const auto match = std::find(header.begin(), header.end(), wanted); match != header.end())
            return { std::size_t(match - header.begin()), {} };
        std::size_t number = 0;
        const bool isNumber = given.size() <= 6 && std::all_of(given.begin(), given.end(), [](char c) { return c >= '0' && c <= '9'; });
        for (const char c : isNumber ? given : std::string_view())
            number = number * 10 + std::size_t(c - '0');
        if (isNumber && number >= 1 && number <= header.size())
            return { number - 1, {} };
        return { {}, std::string(option) + ": the header has no column \"" + std::string(given) + "\"" };
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (contains(known, header[i]))
            return { i, {} };
    }
    std::string names;
    for (const std::string_view name : known)
        names += (names.empty() ? "" : ", ") + std::string(name);
    names.insert(names.rfind(", ") + 1, " or");
    return { {}, "the header has no " + std::string(what) + " column (" + names + "); name it with " + std::string(option) };
}

struct Summary {
    std::uint64_t rows = 0;
    std::uint64_t formed = 0;
    std::uint64_t changed = 0;
    std::uint64_t checkWarnings = 0;
    std::uint64_t withoutIban = 0;
    bool dataOutdated = false;
};

std::string summaryText(const Summary &summary)
{
    std::string text;
    const auto line = [&text](std::string_view key, std::uint64_t value) {
        text += key;
        text += ": ";
        appendNumber(text, value);
        text += '\n';
    };
    line("rows read", summary.rows);
    line("IBANs formed", summary.formed);
    line("rows changed by an IBAN rule", summary.changed);
    line("check-digit warnings", summary.checkWarnings);
    line("rows without an IBAN", summary.withoutIban);
    return text;
}

// A progress line on a terminal, at most four times a second.
class Progress
{
public:
    Progress(Io &io, std::uint64_t total)
        : m_io(io)
        , m_total(total)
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
        line += " rows)";
        m_io.err(line);
    }

private:
    Io &m_io;
    const std::uint64_t m_total;
    const bool m_enabled;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace

int convertCsv(const Options &options, const bankdata::Table &table, const Source &input, std::uint64_t inputSize, Io &io)
{
    CsvReader reader(input, options.separator, io.bufferSize);
    Progress progress(io, inputSize);
    std::uint64_t record = 0;
    const auto fail = [&](std::string_view message) {
        progress.clear();
        io.err("quindle-iban: " + std::string(message) + "\n");
        return BadInput;
    };
    const auto readFailure = [&](CsvReader::Status status) {
        if (status == CsvReader::Status::ReadError)
            return fail("cannot read the input");
        std::string message = "record ";
        appendNumber(message, record + 1);
        message += " is longer than ";
        appendNumber(message, io.bufferSize);
        return fail(message + " bytes");
    };

    CsvReader::Status status = reader.next();
    CsvWriter writer(io.out, reader.separator(), io.bufferSize);
    if (reader.hadByteOrderMark())
        writer.write("\xEF\xBB\xBF");
    // Empty lines before the header go out as they came.
    for (; status == CsvReader::Status::Record && reader.record().empty(); status = reader.next()) {
        ++record;
        writer.write(reader.lineEnd());
    }
    if (status == CsvReader::Status::End)
        return fail("the input has no header line");
    if (status != CsvReader::Status::Record)
        return readFailure(status);
    ++record;

    const std::size_t headerFields = reader.fieldCount();
    std::vector<std::string> header;
    for (std::size_t i = 0; i < std::min(headerFields, CsvReader::maxFields); ++i) {
        std::array<char, 256> scratch;
        header.push_back(comparable(unquote(reader.field(i), scratch.data(), scratch.size())));
    }
    const Column bankColumn = findColumn(header, options.bankColumn, bankCodeNames, "bank code", "--bank-column");
    if (!bankColumn.index)
        return fail(bankColumn.error);
    const Column accountColumn = findColumn(header, options.accountColumn, accountNames, "account", "--account-column");
    if (!accountColumn.index)
        return fail(accountColumn.error);
    if (*bankColumn.index == *accountColumn.index)
        return fail("the bank code and the account number cannot be the same column");
    const std::size_t bankIndex = *bankColumn.index;
    const std::size_t accountIndex = *accountColumn.index;
    const std::size_t fieldsNeeded = std::max(bankIndex, accountIndex) + 1;

    // English headers: a column found by an English name, and none by a German one.
    const auto english = [&header](std::size_t i) { return contains(englishNames, header[i]); };
    const auto german = [&](std::size_t i) { return (contains(bankCodeNames, header[i]) || contains(accountNames, header[i])) && !english(i); };
    const bool englishHeader = (english(bankIndex) || english(accountIndex)) && !german(bankIndex) && !german(accountIndex);
    // The words in the file follow its header's language, unless --english or --german names one.
    const account::Language language = options.english || (englishHeader && !options.german) ? account::Language::English : account::Language::German;
    // Every line of the output ends as the header does (a last line without an end gets one).
    const std::string lineEnd = reader.lineEnd().empty() ? std::string("\n") : std::string(reader.lineEnd());
    writer.write(reader.record());
    if (reader.leftOpen())
        writer.write('"');
    writer.writeField("IBAN");
    writer.writeField("BIC");
    writer.writeField("Bank");
    writer.writeField(language == account::Language::English ? "Note" : "Hinweis");
    writer.write(lineEnd);

    const char separator = reader.separator();
    enum class Quoting : std::uint8_t { Unknown, None, Needed };
    std::vector<Quoting> textQuoting(table.banks().size(), Quoting::Unknown);
    Summary summary;
    std::string noteText;
    const account::Data data(table, io.today);
    while ((status = reader.next()) == CsvReader::Status::Record) {
        ++record;
        const std::string_view text = reader.record();
        if (text.empty()) {
            writer.write(lineEnd);
            continue;
        }
        ++summary.rows;
        // The row as it came, a field short of the header filled up so that the new columns line up.
        writer.write(text);
        if (reader.leftOpen())
            writer.write('"');
        for (std::size_t i = reader.fieldCount(); i < headerFields; ++i)
            writer.write(separator);

        if (reader.fieldCount() < fieldsNeeded) {
            ++summary.withoutIban;
            writer.writeField({});
            writer.writeField({});
            writer.writeField({});
            writer.writeField(tooFewFieldsText(language));
            writer.write(lineEnd);
        } else {
            std::array<char, 32> bankScratch;
            std::array<char, 32> accountScratch;
            const auto cell = [](std::string_view raw, std::array<char, 32> &scratch) {
                return raw.find('"') == std::string_view::npos ? raw : unquote(raw, scratch.data(), scratch.size());
            };
            // Without the paper forms, which the output has no column for.
            const account::Answer answer = account::answer(
                data, { "DE", cell(reader.field(bankIndex), bankScratch), cell(reader.field(accountIndex), accountScratch) }, account::Forms::Electronic);
            const bool withIban = answer.withIban;
            // With an IBAN the bank of its bank code; without one the bank entered, to recognise it by.
            const bankdata::Bank *bank = answer.bank;
            const std::string_view bic = bank ? bank->bic : std::string_view();
            const std::string_view name = bank ? bank->name : std::string_view();
            // Whether a bank's texts need quotes is found once per bank, not once per row.
            Quoting quoting = Quoting::None;
            if (bank) {
                const std::size_t at = std::size_t(bank - table.banks().data());
                quoting = Quoting::Needed;
                if (at < textQuoting.size()) {
                    if (textQuoting[at] == Quoting::Unknown)
                        textQuoting[at] = needsQuotes(bic, separator) || needsQuotes(name, separator) ? Quoting::Needed : Quoting::None;
                    quoting = textQuoting[at];
                }
            }
            // Every note of the row, but the data's age, which the summary says once.
            noteText = account::joinedNotes(answer, table.edition(), language, false);

            // The new columns go straight into the writer's buffer, whose room is looked at once for
            // all of them (a look for each piece, and the writer's state read and written again
            // around each copy, was about 180 of quindle-iban's 2,100 instructions per row in this
            // loop and the writer, now 135).
            char *out = writer.reserve(
                fieldRoom({ answer.iban.data(), answer.iban.size() }) + fieldRoom(bic) + fieldRoom(name) + fieldRoom(noteText) + lineEnd.size());
            *out++ = separator;
            if (withIban) {
                ++summary.formed;
                summary.changed += answer.has(account::Note::RuleChangedIban);
                summary.checkWarnings += answer.check == checkdigits::Result::Invalid;
                out = put(out, { answer.iban.data(), answer.iban.size() });
            } else
                ++summary.withoutIban;
            if (quoting == Quoting::None) {
                *out++ = separator;
                out = put(out, bic);
                *out++ = separator;
                out = put(out, name);
            } else {
                out = putField(out, bic, separator);
                out = putField(out, name, separator);
            }
            // Most rows have no note: just the separator.
            if (noteText.empty())
                *out++ = separator;
            else
                out = putField(out, noteText, separator);
            writer.commit(put(out, lineEnd));
        }
        progress.update(summary.rows, reader.bytesRead());
    }
    if (!writer.flush())
        return fail("cannot write the output");
    if (status != CsvReader::Status::End)
        return readFailure(status);

    progress.clear();
    summary.dataOutdated = data.outdated() && summary.rows > 0;
    std::string report = summaryText(summary);
    if (summary.dataOutdated) {
        account::Answer outdated;
        report += "note: " + account::noteText(outdated, account::Note::DataOutdated, table.edition(), account::Language::English) + "\n";
    }
    io.err(report);
    if (summary.withoutIban > 0)
        return NoIban;
    return options.warnCheck && summary.checkWarnings > 0 ? CheckWarning : Success;
}

} // namespace cli
