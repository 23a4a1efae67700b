// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "csvwriter.h"

#include <algorithm>

namespace conversion
{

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

void CsvWriter::writeQuoted(std::string_view value)
{
    write('"');
    for (std::size_t quote; (quote = value.find('"')) != std::string_view::npos; value.remove_prefix(quote + 1)) {
        write(value.substr(0, quote + 1));
        write('"');
    }
    write(value);
    write('"');
}

bool CsvWriter::flush()
{
    if (m_length > 0 && !m_failed)
        m_failed = !m_sink({ m_buffer.get(), m_length });
    m_length = 0;
    return !m_failed;
}

} // namespace conversion
