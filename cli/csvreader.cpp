// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "csvreader.h"

#include <algorithm>
#include <cstring>

namespace cli
{

namespace
{

// Which bytes end an unquoted stretch of a field, for separator "separator".
std::array<bool, 256> stopBytes(char separator)
{
    std::array<bool, 256> stops {};
    stops[static_cast<unsigned char>(separator)] = true;
    stops['\r'] = true;
    stops['\n'] = true;
    return stops;
}

// Looks for the end of the first line of "text" (a line end outside quotes) and counts the
// semicolons and commas before it; returns whether the line end is in "text".
bool scanFirstLine(std::string_view text, std::size_t &semicolons, std::size_t &commas)
{
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            return true;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    return false;
}

} // namespace

CsvReader::CsvReader(Source source, char separator, std::size_t capacity)
    : m_source(std::move(source))
    , m_separator(separator)
    , m_capacity(std::max<std::size_t>(capacity, 4))
    , m_buffer(new char[m_capacity + 1])
{
}

CsvReader::Refill CsvReader::refill()
{
    char *const data = m_buffer.get();
    if (m_position > 0) {
        std::memmove(data, data + m_position, m_end - m_position);
        m_end -= m_position;
        m_position = 0;
    }
    if (m_end == m_capacity)
        return Refill::Full;
    const std::ptrdiff_t count = m_source(data + m_end, m_capacity - m_end);
    if (count < 0)
        return Refill::Error;
    if (count == 0)
        m_eof = true;
    m_end += std::size_t(count);
    m_bytesRead += std::uint64_t(count);
    return Refill::Done;
}

CsvReader::Refill CsvReader::start()
{
    m_started = true;
    // Enough of the input to see the byte-order mark and, to find the separator, the first line.
    const char *data = m_buffer.get();
    const auto hasMark = [&]() { return m_end >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0; };
    std::size_t semicolons = 0;
    std::size_t commas = 0;
    const auto firstLine = [&]() {
        semicolons = commas = 0;
        const std::size_t from = hasMark() ? 3 : 0;
        return scanFirstLine({ data + from, m_end - from }, semicolons, commas);
    };
    while (!m_eof && !(m_end >= 3 && firstLine())) {
        const Refill result = refill();
        if (result == Refill::Error)
            return result;
        if (result == Refill::Full)
            break;
    }
    firstLine();
    if (hasMark()) {
        m_byteOrderMark = true;
        m_position = 3;
    }
    if (m_separator == 0)
        m_separator = commas > semicolons ? ',' : ';';
    m_stops = stopBytes(m_separator);
    return Refill::Done;
}

CsvReader::Status CsvReader::next()
{
    if (!m_started) {
        if (start() == Refill::Error)
            return Status::ReadError;
    }
    for (;;) {
        if (m_position < m_end && parseRecord() == Parse::Complete)
            return Status::Record;
        if (m_position == m_end && m_eof)
            return Status::End;
        switch (refill()) {
        case Refill::Done:
            break;
        case Refill::Full:
            return Status::TooLong;
        case Refill::Error:
            return Status::ReadError;
        }
    }
}

// Finds the record that starts at m_position and its fields, or tells that the buffer ends
// before the record does (never at the end of the input: the last record ends there).
CsvReader::Parse CsvReader::parseRecord()
{
    char *const data = m_buffer.get();
    const std::size_t end = m_end;
    // The sentinel stops the scan of an unquoted stretch at the end of the data.
    data[end] = '\n';
    const char separator = m_separator;
    const std::size_t start = m_position;
    std::size_t i = start;
    std::size_t fields = 0;
    std::size_t fieldStart = i;
    const auto finish = [&](std::size_t textEnd, std::size_t lineEndLength, bool open = false) {
        m_open = open;
        if (fields < maxFields)
            m_fields[fields] = { data + fieldStart, textEnd - fieldStart };
        m_fieldCount = fields + 1;
        m_record = { data + start, textEnd - start };
        m_lineEnd = { data + textEnd, lineEndLength };
        m_position = textEnd + lineEndLength;
        return Parse::Complete;
    };
    for (;;) {
        // Never true at the sentinel: no need to ask whether "i" is before the end.
        if (data[i] == '"') {
            // A quoted stretch: up to the quote that is not doubled.
            ++i;
            for (;;) {
                const void *quote = std::memchr(data + i, '"', end - i);
                if (!quote) {
                    if (!m_eof)
                        return Parse::NeedMore;
                    return finish(end, 0, true);
                }
                i = std::size_t(static_cast<const char *>(quote) - data) + 1;
                if (i == end && !m_eof)
                    return Parse::NeedMore; // a doubled quote or the closing one?
                if (i < end && data[i] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
        }
        // Four bytes a step, each looked at before the next is read, so that nothing past the
        // sentinel is (a byte at a time was about 150 of quindle-iban's 2,200 instructions per
        // row, now 100).
        const auto stops = [this](char c) { return m_stops[static_cast<unsigned char>(c)]; };
        for (;; i += 4) {
            if (stops(data[i]))
                break;
            if (stops(data[i + 1])) {
                i += 1;
                break;
            }
            if (stops(data[i + 2])) {
                i += 2;
                break;
            }
            if (stops(data[i + 3])) {
                i += 3;
                break;
            }
        }
        if (i == end) {
            if (!m_eof)
                return Parse::NeedMore;
            return finish(end, 0);
        }
        const char c = data[i];
        if (c == separator) {
            if (fields < maxFields)
                m_fields[fields] = { data + fieldStart, i - fieldStart };
            ++fields;
            fieldStart = ++i;
            continue;
        }
        if (c == '\n')
            return finish(i, 1);
        // A carriage return: CRLF, or alone as old Macs wrote it.
        if (i + 1 == end && !m_eof)
            return Parse::NeedMore;
        return finish(i, i + 1 < end && data[i + 1] == '\n' ? 2 : 1);
    }
}

std::string_view unquote(std::string_view raw, char *scratch, std::size_t scratchSize, bool *cut)
{
    if (cut)
        *cut = false;
    if (raw.empty() || raw.front() != '"')
        return raw;
    const std::string_view body = raw.substr(1);
    const std::size_t firstQuote = body.find('"');
    if (firstQuote == std::string_view::npos)
        return body; // left open
    if (firstQuote + 1 == body.size())
        return body.substr(0, firstQuote);
    std::size_t length = 0;
    bool quoted = true;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (quoted && c == '"') {
            if (i + 1 < body.size() && body[i + 1] == '"')
                ++i;
            else {
                quoted = false;
                continue;
            }
        }
        if (length < scratchSize)
            scratch[length++] = c;
        else if (cut)
            *cut = true;
    }
    return { scratch, length };
}

} // namespace cli
