// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Reads CSV as spreadsheets write it (RFC 4180 quoting, LF, CRLF or CR line ends, UTF-8 with or
// without a byte-order mark, Excel's "sep=" line), one record at a time, through one fixed buffer: memory stays the
// same whatever the size of the input. A record is handed out as its raw text and the raw text of
// its fields (quotes included), views into the buffer that stay valid until the next call of
// `next`; `unquote` gives a field's value.
//
// Quoting follows RFC 4180 and is lenient where spreadsheets are sloppy: a quote only opens a
// quoted field at the field's start (elsewhere it is an ordinary character), text after a closing
// quote belongs to the same field, and a quoted field left open runs to the end of the input.
namespace conversion
{

// Fills up to "size" bytes at "buffer"; returns how many it filled, 0 at the end of the input,
// or -1 when the input cannot be read.
using Source = std::function<std::ptrdiff_t(char *buffer, std::size_t size)>;

class CsvReader
{
public:
    // Field views kept per record; further fields are counted, not kept.
    static constexpr std::size_t maxFields = 1024;
    static constexpr std::size_t defaultCapacity = std::size_t(1) << 20;

    enum class Status {
        Record, // a record was read (an empty line is a record with one empty field)
        End, // the input has no more records
        TooLong, // a record does not fit into the buffer
        ReadError, // the source failed
    };

    // Reads from "source" with the field separator "separator" (0: named by a "sep=" line, else
    // found from the first line: ';', tab or ',', whichever occurs most often outside quotes, in
    // that order on a tie) through a buffer of "capacity" bytes, the longest record that can be read.
    explicit CsvReader(Source source, char separator = 0, std::size_t capacity = defaultCapacity);

    // Reads the next record.
    Status next();

    // The current record's text, without its line end.
    std::string_view record() const { return m_record; }
    // The current record's line end ("\n", "\r\n", "\r"), empty for a last line without one.
    std::string_view lineEnd() const { return m_lineEnd; }
    std::size_t fieldCount() const { return m_fieldCount; }
    // Whether the current record's last field is a quoted field that the input leaves open.
    bool leftOpen() const { return m_open; }
    // The line (from 1) where the current record starts, and where its open quote is, if any.
    std::uint64_t line() const { return m_line; }
    std::uint64_t openQuoteLine() const { return m_openQuoteLine; }
    // Returns the raw text of field "index" (from 0; quotes included), empty past the kept fields.
    std::string_view field(std::size_t index) const { return index < m_fieldCount && index < maxFields ? m_fields[index] : std::string_view(); }

    // The separator in use (known after the first call of `next`).
    char separator() const { return m_separator; }
    bool hadByteOrderMark() const { return m_byteOrderMark; }
    // Excel's first line that names the separator ("sep=;" and its line end), empty when the
    // input has none; it is no record.
    std::string_view separatorLine() const { return m_separatorLine; }
    // Bytes taken from the source so far.
    std::uint64_t bytesRead() const { return m_bytesRead; }

private:
    enum class Parse { Complete, NeedMore };
    enum class Refill { Done, Full, Error };
    Parse parseRecord();
    Refill refill();
    Refill start();

    Source m_source;
    char m_separator;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer; // capacity + 1: a sentinel line feed follows the data
    std::size_t m_position = 0; // where the next record starts
    std::size_t m_end = 0; // end of the data in the buffer
    bool m_eof = false;
    bool m_started = false;
    bool m_byteOrderMark = false;
    std::uint64_t m_bytesRead = 0;
    std::string m_separatorLine;
    std::uint64_t m_nextLine = 1; // the line where the next record starts
    std::uint64_t m_line = 0;
    std::uint64_t m_openQuoteLine = 0;

    std::string_view m_record;
    std::string_view m_lineEnd;
    std::size_t m_fieldCount = 0;
    bool m_open = false;
    std::array<std::string_view, maxFields> m_fields;
    std::array<bool, 256> m_stops {}; // the bytes that end an unquoted stretch
};

// Returns the value of the raw field "raw": as it is when it does not start with a quote,
// otherwise without its quotes and with each doubled quote as one, written into "scratch" when
// that is needed (cut at the scratch's size; "cut", when given, tells whether it was).
std::string_view unquote(std::string_view raw, char *scratch, std::size_t scratchSize, bool *cut = nullptr);

} // namespace conversion
