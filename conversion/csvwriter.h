// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

// Writes CSV through one buffer that goes to its sink whenever it is full, so that the output
// costs one system call per megabyte. A field is quoted only when it must be: when it holds
// the separator, a quote, or a line end.
namespace conversion
{

// Takes the bytes "text"; returns false when they cannot be written.
using Sink = std::function<bool(std::string_view text)>;

class CsvWriter
{
public:
    static constexpr std::size_t defaultCapacity = std::size_t(1) << 20;

    // Writes to "sink", with the field separator "separator", through a buffer of "capacity" bytes.
    explicit CsvWriter(Sink sink, char separator, std::size_t capacity = defaultCapacity);

    // Appends "text" as it is (raw record text, separators, line ends).
    void write(std::string_view text)
    {
        if (text.size() <= m_capacity - m_length) {
            std::char_traits<char>::copy(m_buffer.get() + m_length, text.data(), text.size());
            m_length += text.size();
        } else
            writeSlow(text);
    }
    void write(char c)
    {
        if (m_length == m_capacity)
            flush();
        m_buffer[m_length++] = c;
    }
    // Appends the separator and then the field with value "value", quoted when needed.
    void writeField(std::string_view value)
    {
        write(m_separator);
        writeValue(value);
    }
    // Appends the field with value "value", quoted when needed, without a separator before it.
    void writeValue(std::string_view value)
    {
        if (needsQuotes(value))
            writeQuoted(value);
        else
            write(value);
    }
    // Returns whether "value" must be quoted: whether it holds the separator, a quote or a line end.
    bool needsQuotes(std::string_view value) const
    {
        return std::any_of(std::begin(m_special), std::end(m_special), [value](char c) { return value.find(c) != std::string_view::npos; });
    }

    // Hands what is buffered to the sink; returns false when anything could not be written.
    bool flush();
    bool failed() const { return m_failed; }
    char separator() const { return m_separator; }

private:
    void writeSlow(std::string_view text);
    void writeQuoted(std::string_view value);

    Sink m_sink;
    char m_separator;
    const char m_special[4] = { m_separator, '"', '\n', '\r' }; // the characters that a quoted field may hold
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_length = 0;
    bool m_failed = false;
};

} // namespace conversion
