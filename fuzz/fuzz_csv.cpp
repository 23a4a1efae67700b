// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any bytes as CSV, read in pieces of any size through a buffer of any size, checked against a
// plain reader that takes the whole text at once; then converted as quindle-iban --csv does, whose
// output must hold as many records as the input, each starting with the input's fields.
#include "bankdata.h"
#include "forms.h"
#include "fuzz_input.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

struct Record {
    std::vector<std::string> fields;
    std::size_t length = 0; // of the raw text and its line end
    bool open = false; // ends in a quoted field that the text leaves open
};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutMark(std::string_view text) { return text.starts_with(byteOrderMark) ? text.substr(3) : text; }

// The separator as the first line shows it, and that line's length with its end.
char referenceSeparator(std::string_view text, std::size_t &lineLength)
{
    std::size_t semicolons = 0, commas = 0;
    bool quoted = false;
    lineLength = text.size() + 1; // no line end: longer than the text
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r')) {
            lineLength = i + 1;
            break;
        } else if (!quoted) {
            semicolons += c == ';';
            commas += c == ',';
        }
    }
    return commas > semicolons ? ',' : ';';
}

// RFC 4180 as the program reads it, the whole text at once.
std::vector<Record> referenceRecords(std::string_view text, char separator)
{
    text = withoutMark(text);
    std::vector<Record> records;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        const std::size_t start = i;
        for (;;) {
            const std::size_t fieldStart = i;
            if (i < text.size() && text[i] == '"') {
                for (++i;; i += 2) {
                    i = text.find('"', i);
                    if (i == std::string_view::npos || i + 1 >= text.size() || text[i + 1] != '"')
                        break;
                }
                if (i == std::string_view::npos) {
                    i = text.size();
                    record.open = true;
                } else
                    ++i;
            }
            while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                ++i;
            record.fields.emplace_back(text.substr(fieldStart, i - fieldStart));
            if (i < text.size() && text[i] == separator && !record.open) {
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size())
            i += text.substr(i, 2) == "\r\n" ? 2 : 1;
        record.length = i - start;
        records.push_back(std::move(record));
    }
    return records;
}

cli::Source pieces(const std::string &text, std::size_t piece)
{
    return [&text, piece, at = std::size_t(0)](char *buffer, std::size_t size) mutable {
        const std::size_t count = std::min({ size, piece, text.size() - at });
        text.copy(buffer, count, at);
        at += count;
        return std::ptrdiff_t(count);
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t capacity = 4 + input.byte();
    const std::size_t piece = 1 + input.byte();
    const char separators[] = { 0, ';', ',', '\t' };
    const char forced = separators[input.byte() % 4];
    const std::string text = input.text8(input.remaining());

    // The reader against the reference.
    cli::CsvReader reader(pieces(text, piece), forced, capacity);
    cli::CsvReader::Status status = reader.next();
    const char separator = reader.separator();
    std::size_t lineLength = 0;
    const char expectedSeparator = referenceSeparator(withoutMark(text), lineLength);
    if (forced == 0 && lineLength + 3 <= capacity)
        FUZZ_CHECK(separator == expectedSeparator);
    FUZZ_CHECK(reader.hadByteOrderMark() == text.starts_with(byteOrderMark));
    const std::vector<Record> records = referenceRecords(text, separator);
    std::size_t count = 0;
    for (; status == cli::CsvReader::Status::Record; status = reader.next(), ++count) {
        FUZZ_CHECK(count < records.size());
        const Record &record = records[count];
        FUZZ_CHECK(reader.fieldCount() == record.fields.size());
        for (std::size_t i = 0; i < std::min(record.fields.size(), cli::CsvReader::maxFields); ++i)
            FUZZ_CHECK(reader.field(i) == record.fields[i]);
        FUZZ_CHECK(reader.record().size() + reader.lineEnd().size() == record.length);
        FUZZ_CHECK(reader.leftOpen() == record.open);
    }
    if (status == cli::CsvReader::Status::TooLong)
        FUZZ_CHECK(count < records.size() && records[count].length >= capacity);
    else
        FUZZ_CHECK(status == cli::CsvReader::Status::End && count == records.size());

    // The conversion: a row out for every record in, starting with the record's fields.
    cli::Options options;
    options.mode = cli::Options::Mode::Csv;
    options.separator = forced;
    options.bankColumn = "1";
    options.accountColumn = "2";
    std::string output;
    cli::Io io;
    io.out = [&output](std::string_view part) { return output.append(part), true; };
    io.err = [](std::string_view) { return true; };
    io.today = "2026-10-01";
    io.bufferSize = capacity;
    if (cli::convertCsv(options, bankdata::Table::builtIn(), pieces(text, piece), 0, io) == cli::BadInput)
        return 0;
    FUZZ_CHECK(output.starts_with(byteOrderMark) == text.starts_with(byteOrderMark));
    const std::vector<Record> rows = referenceRecords(output, separator);
    FUZZ_CHECK(rows.size() == records.size());
    const auto isEmptyLine = [](const Record &record) { return record.fields.size() == 1 && record.fields[0].empty(); };
    const std::size_t header = std::size_t(std::find_if_not(records.begin(), records.end(), isEmptyLine) - records.begin());
    FUZZ_CHECK(header < records.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> &in = records[r].fields;
        const std::vector<std::string> &out = rows[r].fields;
        if (isEmptyLine(records[r])) {
            FUZZ_CHECK(isEmptyLine(rows[r])); // an empty line stays empty
            continue;
        }
        // A short row is filled up to the header's width, and four columns follow.
        FUZZ_CHECK(out.size() == (r == header ? in.size() : std::max(in.size(), records[header].fields.size())) + 4);
        for (std::size_t i = 0; i < in.size(); ++i) {
            // A quoted field that the input leaves open is closed.
            const bool closed = records[r].open && i + 1 == in.size();
            FUZZ_CHECK(out[i] == (closed ? in[i] + '"' : in[i]));
        }
    }
    return 0;
}
