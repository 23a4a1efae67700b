// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any bytes as CSV in any of the encodings (with or without a byte-order mark before them), read in
// pieces of any size through a buffer of any size: decoding loses no byte (encoding the text back
// gives the input), the reader agrees with a plain reader that takes the whole decoded text at once,
// and the conversion writes a row for every record in, each starting with the record's fields,
// in the input's encoding.
#include "bankdata.h"
#include "conversion.h"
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

// The length of Excel's separator line ("sep=;" and its line end) at the start of "text", 0 when
// there is none.
std::size_t separatorLineLength(std::string_view text)
{
    if (!text.starts_with("sep=") || text.size() < 5 || text[4] == '"' || text[4] == '\0' || text[4] == '\r' || text[4] == '\n')
        return 0;
    if (text.size() == 5)
        return 5;
    if (text.substr(5, 2) == "\r\n")
        return 7;
    return text[5] == '\r' || text[5] == '\n' ? 6 : 0;
}

// The separator as the first line shows it, and that line's length with its end.
char referenceSeparator(std::string_view text, std::size_t &lineLength)
{
    std::size_t semicolons = 0, tabs = 0, commas = 0;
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
            tabs += c == '\t';
            commas += c == ',';
        }
    }
    if (commas > semicolons && commas > tabs)
        return ',';
    return tabs > semicolons ? '\t' : ';';
}

// RFC 4180 as the program reads it, the whole text at once, after the byte-order mark and the
// separator line of "separatorLine" bytes.
std::vector<Record> referenceRecords(std::string_view text, char separator, std::size_t separatorLine)
{
    text = withoutMark(text).substr(separatorLine);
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

// Returns whether the header field "name" names a note column, which keeps the user's text and
// adds the program's notes after it.
bool isNoteColumn(const std::string &name)
{
    std::string comparable;
    for (const char c : name) {
        if (c != ' ' && c != '\t' && c != '.' && c != '-' && c != '"')
            comparable += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return comparable == "hinweis" || comparable == "note";
}

conversion::Source pieces(const std::string &text, std::size_t piece)
{
    return [&text, piece, at = std::size_t(0)](char *buffer, std::size_t size) mutable {
        const std::size_t count = std::min({ size, piece, text.size() - at });
        text.copy(buffer, count, at);
        at += count;
        return std::ptrdiff_t(count);
    };
}

// All of "bytes" decoded from "encoding" at once.
std::string decoded(const std::string &bytes, conversion::Encoding encoding)
{
    conversion::Source source = conversion::decodingSource(pieces(bytes, bytes.size() + 1), {}, encoding);
    std::string text;
    char buffer[4096];
    for (std::ptrdiff_t count; (count = source(buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(count));
    return text;
}

// Whether "record" is an empty line or a row of separators only, which the conversion keeps as it is.
bool blank(const Record &record)
{
    return !record.open && std::all_of(record.fields.begin(), record.fields.end(), [](const std::string &field) { return field.empty(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t capacity = 4 + input.byte();
    const std::size_t piece = 1 + input.byte();
    const char separators[] = { 0, ';', ',', '\t' };
    const char forced = separators[input.byte() % 4];
    const std::uint8_t choice = input.byte();
    const bool noHeader = choice & 0x80;
    // The encoding found, or one of the four given; a byte-order mark (or none) before the bytes.
    const std::optional<conversion::Encoding> given
        = choice % 5 == 0 ? std::nullopt : std::optional<conversion::Encoding>(conversion::Encoding(choice % 5 - 1));
    const std::string_view marks[] = { "", byteOrderMark, "\xFF\xFE", "\xFE\xFF" };
    const std::string bytes = std::string(marks[(choice >> 3) % 4]) + input.text8(input.remaining());
    const std::size_t judged = std::max<std::size_t>(capacity, 4096); // as much as the conversion judges the encoding by
    const conversion::Encoding encoding = given ? *given : conversion::detectEncoding(std::string_view(bytes).substr(0, judged), bytes.size() <= judged);
    const std::string text = decoded(bytes, encoding);

    // Decoding loses no byte: UTF-8 passes as it is, and any other text encoded again is the input
    // (but for a last odd byte of UTF-16).
    const bool utf16 = encoding == conversion::Encoding::Utf16LittleEndian || encoding == conversion::Encoding::Utf16BigEndian;
    if (encoding == conversion::Encoding::Utf8)
        FUZZ_CHECK(text == bytes);
    else if (!(utf16 && bytes.size() % 2 == 1)) {
        std::string again;
        conversion::Encoder encoder([&again](std::string_view part) { return again.append(part), true; }, encoding);
        FUZZ_CHECK(encoder.write(text) && encoder.finish());
        FUZZ_CHECK(again == bytes);
        FUZZ_CHECK(encoder.replaced() == 0);
    }

    // The reader, fed in pieces through the decoder, against the reference on the whole text.
    conversion::CsvReader reader(conversion::decodingSource(pieces(bytes, piece), {}, encoding), forced, capacity);
    conversion::CsvReader::Status status = reader.next();
    const char separator = reader.separator();
    const std::string_view body = withoutMark(text);
    const std::size_t mark = text.size() - body.size();
    // The separator line is seen when the buffer has room for it and the byte after it (the one
    // after a carriage return too), or for learning that the input ends there.
    std::size_t separatorLine = separatorLineLength(body);
    if (separatorLine > 0 && mark + 6 + (body.size() > 5 && body[5] == '\r') > capacity)
        separatorLine = 0;
    FUZZ_CHECK(reader.separatorLine() == body.substr(0, separatorLine));
    std::size_t lineLength = 0;
    const char expectedSeparator = separatorLine > 0 ? body[4] : referenceSeparator(body, lineLength);
    if (forced == 0 && (separatorLine > 0 || lineLength + 3 <= capacity))
        FUZZ_CHECK(separator == expectedSeparator);
    FUZZ_CHECK(reader.hadByteOrderMark() == (mark > 0));
    const std::vector<Record> records = referenceRecords(text, separator, separatorLine);
    std::size_t count = 0;
    for (; status == conversion::CsvReader::Status::Record; status = reader.next(), ++count) {
        FUZZ_CHECK(count < records.size());
        const Record &record = records[count];
        FUZZ_CHECK(reader.fieldCount() == record.fields.size());
        for (std::size_t i = 0; i < std::min(record.fields.size(), conversion::CsvReader::maxFields); ++i)
            FUZZ_CHECK(reader.field(i) == record.fields[i]);
        FUZZ_CHECK(reader.record().size() + reader.lineEnd().size() == record.length);
        FUZZ_CHECK(reader.leftOpen() == record.open);
    }
    const bool tooLong = status == conversion::CsvReader::Status::TooLong;
    if (tooLong)
        FUZZ_CHECK(count < records.size() && records[count].length >= capacity);
    else
        FUZZ_CHECK(status == conversion::CsvReader::Status::End && count == records.size());

    // The conversion: a row out for every record in, starting with the record's fields, in the
    // input's encoding; at an unclosed quote, the rows before it.
    conversion::Settings settings;
    settings.separator = forced;
    settings.encoding = given;
    settings.columns = { "1", "2", noHeader, std::nullopt };
    settings.today = "2026-10-01";
    settings.bufferSize = capacity;
    std::string output;
    const conversion::Result result = conversion::convert(
        bankdata::Table::builtIn(), pieces(bytes, piece), 0, [&output](std::string_view part) { return output.append(part), true; }, settings);
    const bool unclosed = result.rowsBeforeWritten;
    if (result.status != conversion::Result::Status::Converted && !unclosed)
        return 0;
    FUZZ_CHECK(!tooLong);
    const std::string outputText = decoded(output, encoding);
    FUZZ_CHECK(outputText.starts_with(byteOrderMark) == (mark > 0));
    FUZZ_CHECK(withoutMark(outputText).substr(0, separatorLine) == body.substr(0, separatorLine));
    const std::vector<Record> rows = referenceRecords(outputText, separator, separatorLine);
    FUZZ_CHECK(rows.size() == (unclosed ? records.size() - 1 : records.size()));
    FUZZ_CHECK(!unclosed || records.back().open);
    const std::size_t header = std::size_t(std::find_if_not(records.begin(), records.end(), blank) - records.begin());
    FUZZ_CHECK(header < records.size() || noHeader);
    const std::size_t width = header < records.size() ? records[header].fields.size() : 0;
    // The columns added (fewer where the header has columns of their names): the same in every row.
    const std::size_t added = header < rows.size() ? rows[header].fields.size() - width : 4;
    FUZZ_CHECK(added <= 4 && (noHeader ? added == 4 : true));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> &in = records[r].fields;
        const std::vector<std::string> &out = rows[r].fields;
        if (blank(records[r])) {
            FUZZ_CHECK(out == in); // empty rows stay as they are
            continue;
        }
        // A short row is filled up to the header's width; the added columns follow, then its further fields.
        FUZZ_CHECK(out.size() == std::max(in.size(), width) + added);
        for (std::size_t i = 0; i < std::min(in.size(), width); ++i)
            FUZZ_CHECK(out[i] == in[i] || in[i].empty() || in[i] == "\"\"" || (!noHeader && isNoteColumn(records[header].fields[i])));
        for (std::size_t i = width; i < in.size(); ++i)
            FUZZ_CHECK(out[i + added] == in[i]);
    }
    return 0;
}
