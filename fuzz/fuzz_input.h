// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// Takes a fuzzer's bytes apart into the values a target needs; past the end it gives zeros and
// empty texts, so every input is usable.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Aborts the run (so that libFuzzer keeps the input) when a property does not hold.
#define FUZZ_CHECK(condition)                                                                                                                                  \
    do {                                                                                                                                                       \
        if (!(condition)) {                                                                                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                                                                 \
            std::abort();                                                                                                                                      \
        }                                                                                                                                                      \
    } while (false)

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::size_t remaining() const { return m_size - m_position; }

    std::uint8_t byte() { return m_position < m_size ? m_data[m_position++] : 0; }

    // Up to "length" bytes.
    std::vector<unsigned char> bytes(std::size_t length)
    {
        length = std::min(length, remaining());
        std::vector<unsigned char> result(m_data + m_position, m_data + m_position + length);
        m_position += length;
        return result;
    }

    std::string text8(std::size_t length)
    {
        const std::vector<unsigned char> raw = bytes(length);
        return std::string(raw.begin(), raw.end());
    }

    // Up to "units" UTF-16 code units, two bytes each (little endian), any values.
    std::u16string text16(std::size_t units)
    {
        std::u16string text;
        while (units-- > 0 && remaining() >= 2) {
            const std::uint8_t low = byte();
            text += char16_t(low | (byte() << 8));
        }
        return text;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
