// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "csvwriter.h"

#include <algorithm>

namespace cli
{

bool needsQuotes(std::string_view value, char separator)
{
    // Four searches by the library (memchr), each far quicker per byte than one loop that asks four
    // questions of each byte (a note's field was about 440 instructions, now 210; one row in seven
    // has a note).
    constexpr auto npos = std::string_view::npos;
    return value.find(separator) != npos || value.find('"') != npos || value.find('\n') != npos || value.find('\r') != npos;
}

CsvWriter::CsvWriter(Sink sink, char separator, std::size_t capacity)
    : m_sink(std::move(sink))
    , m_separator(separator)
    , m_capacity(std::max<std::size_t>(capacity, 1))
    , m_buffer(new char[m_capacity])
{
}

void CsvWriter::writeSlow(std::string_view text)
{
    while (!text.empty()) {
        if (m_length == m_capacity)
            flush();
        const std::size_t part = std::min(text.size(), m_capacity - m_length);
        std::char_traits<char>::copy(m_buffer.get() + m_length, text.data(), part);
        m_length += part;
        text.remove_prefix(part);
    }
}

void CsvWriter::makeRoom(std::size_t size)
{
    flush();
    // Only a piece longer than the whole buffer grows it: a row's new columns through a buffer of a
    // few bytes, as tests use. The size of the input has no say in it.
    if (size > m_capacity) {
        m_buffer.reset(new char[size]);
        m_capacity = size;
    }
}

char *putField(char *at, std::string_view value, char separator)
{
    *at++ = separator;
    if (!needsQuotes(value, separator))
        return put(at, value);
    *at++ = '"';
    for (std::size_t quote; (quote = value.find('"')) != std::string_view::npos; value.remove_prefix(quote + 1)) {
        at = put(at, value.substr(0, quote + 1));
        *at++ = '"';
    }
    at = put(at, value);
    *at++ = '"';
    return at;
}

bool CsvWriter::flush()
{
    if (m_length > 0 && !m_failed)
        m_failed = !m_sink({ m_buffer.get(), m_length });
    m_length = 0;
    return !m_failed;
}

} // namespace cli
