// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

// Writes CSV through one buffer that goes to its sink whenever it is full, so that the output
// costs one system call per megabyte. A field is quoted only when it must be: when it holds
// the separator, a quote, or a line end.
namespace cli
{

// Takes the bytes "text"; returns false when they cannot be written.
using Sink = std::function<bool(std::string_view text)>;

// Puts "text" at "at", where there is room for it; returns the end of what was put.
inline char *put(char *at, std::string_view text)
{
    std::char_traits<char>::copy(at, text.data(), text.size());
    return at + text.size();
}

// Returns the most bytes that `putField` puts for "value": the separator, quotes and each quote
// doubled.
constexpr std::size_t fieldRoom(std::string_view value) { return 2 * value.size() + 3; }

// Puts the separator "separator" and then the field with value "value", quoted when needed, at
// "at", where there is room for `fieldRoom(value)` bytes; returns the end of what was put.
char *putField(char *at, std::string_view value, char separator);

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
    void writeField(std::string_view value) { commit(putField(reserve(fieldRoom(value)), value, m_separator)); }

    // Returns where "size" bytes may go behind what the buffer holds, handing it to the sink first
    // when they do not fit (and growing it when they do not fit into it at all); `commit` then
    // takes the end of what was put there. For the pieces of a row, whose room is then looked at
    // once, not for each piece.
    char *reserve(std::size_t size)
    {
        if (size > m_capacity - m_length)
            makeRoom(size);
        return m_buffer.get() + m_length;
    }
    // Takes "end", the end of what was put at `reserve`'s place, as the end of the buffered bytes.
    void commit(const char *end)
    {
        assert(end >= m_buffer.get() + m_length && end <= m_buffer.get() + m_capacity);
        m_length = std::size_t(end - m_buffer.get());
    }

    // Hands what is buffered to the sink; returns false when anything could not be written.
    bool flush();
    bool failed() const { return m_failed; }
    char separator() const { return m_separator; }

private:
    void writeSlow(std::string_view text);
    void makeRoom(std::size_t size);

    Sink m_sink;
    char m_separator;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_length = 0;
    bool m_failed = false;
};

// Returns whether "value" must be quoted as a field with separator "separator".
bool needsQuotes(std::string_view value, char separator);

} // namespace cli
