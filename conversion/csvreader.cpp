// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "csvreader.h"

#include <algorithm>
#include <cstring>

namespace conversion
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

// The separators that the first line is searched for, in the order in which they win a tie.
constexpr char separatorChoices[] = { ';', '\t', ',' };

// Looks for the end of the first line of "text" (a line end outside quotes, and of a carriage
// return the byte after it, or the end of the input when "complete") and counts each separator
// of `separatorChoices` before it into "counts"; returns the line's length without its end, or
// npos when the line end is not in "text".
std::size_t scanFirstLine(std::string_view text, bool complete, std::array<std::size_t, 3> &counts)
{
    counts = {};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            return i;
        else if (!quoted && c == '\r')
            return i + 1 < text.size() || complete ? i : std::string_view::npos;
        for (std::size_t k = 0; k < counts.size(); ++k)
            counts[k] += !quoted && c == separatorChoices[k];
    }
    return complete ? text.size() : std::string_view::npos;
}

// Returns the length of the line end at the start of "text" (0 when there is none).
std::size_t lineEndLength(std::string_view text)
{
    if (text.starts_with("\r\n"))
        return 2;
    return text.starts_with('\n') || text.starts_with('\r') ? 1 : 0;
}

// Returns how many line ends "text" holds (CRLF counts once).
std::uint64_t countLineEnds(std::string_view text)
{
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return count;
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
    const char *data = m_buffer.get();
    std::array<std::size_t, 3> counts {};
    // The length of the line at m_position, npos when its end is not in the buffer.
    const auto firstLine = [&]() { return scanFirstLine({ data + m_position, m_end - m_position }, m_eof, counts); };
    // Reads until the buffer holds "least" bytes and the line at m_position (or as much of it as fits).
    const auto fill = [&](std::size_t least) {
        while (!m_eof && (m_end < least || firstLine() == std::string_view::npos)) {
            const Refill result = refill();
            if (result != Refill::Done)
                return result;
        }
        return Refill::Done;
    };
    if (fill(3) == Refill::Error)
        return Refill::Error;
    if (m_end >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        m_byteOrderMark = true;
        m_position = 3;
    }
    // Excel's first line "sep=;" names the separator; it is handed out apart from the records.
    const std::string_view rest(data + m_position, m_end - m_position);
    if (rest.size() >= 5 && rest.starts_with("sep=") && rest[4] != '"' && rest[4] != '\0' && firstLine() == 5) {
        const std::size_t length = 5 + lineEndLength(rest.substr(5));
        m_separatorLine.assign(rest.substr(0, length));
        m_position += length;
        m_nextLine = 2;
        if (m_separator == 0)
            m_separator = rest[4];
    }
    if (m_separator == 0) {
        if (fill(0) == Refill::Error)
            return Refill::Error;
        firstLine();
        std::size_t most = 0;
        for (std::size_t k = 1; k < counts.size(); ++k)
            most = counts[k] > counts[most] ? k : most;
        m_separator = separatorChoices[most];
    }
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
    bool quoted = false;
    const auto finish = [&](std::size_t textEnd, std::size_t lineEndLength, bool open = false) {
        m_open = open;
        // Line ends inside quotes are rare: they are counted only in a record with a quote.
        m_line = m_nextLine;
        m_nextLine += 1 + (quoted ? countLineEnds({ data + start, textEnd - start }) : 0);
        m_openQuoteLine = open ? m_line + countLineEnds({ data + start, fieldStart - start }) : 0;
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
            quoted = true;
            ++i;
            for (;;) {
                const void *quote = std::memchr(data + i, '"', end - i);
                if (!quote) {
                    if (!m_eof)
                        return Parse::NeedMore;
                    return finish(end, 0, true);
                }
                i = std::size_t(static_cast<const char *>(quote) - data) + 1;
                if (i < end && data[i] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
        }
        while (!m_stops[static_cast<unsigned char>(data[i])])
            ++i;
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

} // namespace conversion
