// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Reads all of "source" through reads of at most "piece" bytes.
std::string readAll(const conversion::Source &source, std::size_t piece)
{
    std::string text;
    std::vector<char> buffer(piece);
    for (std::ptrdiff_t count; (count = source(buffer.data(), piece)) > 0;)
        text.append(buffer.data(), std::size_t(count));
    return text;
}

// A source of "bytes", handed out "piece" bytes at a time.
conversion::Source bytesSource(std::string bytes, std::size_t piece)
{
    return [bytes = std::move(bytes), piece, at = std::size_t(0)](char *buffer, std::size_t size) mutable {
        const std::size_t count = bytes.copy(buffer, std::min(size, piece), at);
        at += count;
        return std::ptrdiff_t(count);
    };
}

// Decodes "bytes" from "encoding" (the first "startSize" of them as the start already read), then
// encodes the text back through writes of "piece" bytes, so that characters are cut at every place.
std::string roundTrip(const std::string &bytes, conversion::Encoding encoding, std::size_t startSize, std::size_t piece, std::string *utf8 = nullptr,
    std::uint64_t *replaced = nullptr)
{
    const std::string text = readAll(conversion::decodingSource(bytesSource(bytes.substr(startSize), piece), bytes.substr(0, startSize), encoding), piece);
    if (utf8)
        *utf8 = text;
    std::string out;
    conversion::Encoder encoder([&out](std::string_view part) { return out.append(part), true; }, encoding);
    for (std::size_t at = 0; at < text.size(); at += piece)
        EXPECT_TRUE(encoder.write(std::string_view(text).substr(at, piece)));
    EXPECT_TRUE(encoder.finish());
    if (replaced)
        *replaced = encoder.replaced();
    return out;
}

TEST(Encoding, FindsTheEncodingOfTheStart)
{
    struct Case {
        std::string start;
        bool complete;
        conversion::Encoding encoding;
    };
    const Case cases[] = {
        { "Name;BLZ\n", true, conversion::Encoding::Utf8 },
        { "", true, conversion::Encoding::Utf8 },
        { "\xEF\xBB\xBFName", true, conversion::Encoding::Utf8 },
        { "M\xC3\xBCller", true, conversion::Encoding::Utf8 },
        { "M\xFCller", true, conversion::Encoding::Windows1252 },
        { "\xFF\xFEN\0", true, conversion::Encoding::Utf16LittleEndian },
        { "\xFE\xFF\0N", true, conversion::Encoding::Utf16BigEndian },
        // A character cut off by the end of what was read is no fault, but at the end of the input it is.
        { "M\xC3", false, conversion::Encoding::Utf8 },
        { "M\xC3", true, conversion::Encoding::Windows1252 },
        // Overlong forms and surrogates are not UTF-8.
        { "\xC0\xAF", true, conversion::Encoding::Windows1252 },
        { "\xED\xA0\x80", true, conversion::Encoding::Windows1252 },
        { "Gro\xDF", true, conversion::Encoding::Windows1252 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(conversion::detectEncoding(c.start, c.complete), c.encoding) << c.start;
    EXPECT_EQ(conversion::encodingNamed("CP1252"), conversion::Encoding::Windows1252);
    EXPECT_EQ(conversion::encodingNamed("UTF-16LE"), conversion::Encoding::Utf16LittleEndian);
    EXPECT_EQ(conversion::encodingNamed("latin-9"), std::nullopt);
}

TEST(Encoding, WritesEveryWindows1252ByteBackAsItCame)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    for (const std::size_t piece : { 1, 2, 3, 7, 4096 }) {
        std::string text;
        EXPECT_EQ(roundTrip(bytes, conversion::Encoding::Windows1252, 5, piece, &text), bytes) << piece;
        EXPECT_TRUE(conversion::validUtf8(text, true));
        EXPECT_NE(text.find("\xE2\x82\xAC"), std::string::npos); // 0x80, the euro sign
        EXPECT_NE(text.find("\xC3\xBC"), std::string::npos); // 0xFC, ü
    }
}

TEST(Encoding, WritesUtf16BackAsItCame)
{
    // "Aü€😀", a lone high and a lone low surrogate, with the byte-order mark.
    constexpr char littleEndianBytes[] = "\xFF\xFE"
                                         "A\0\xFC\0\xAC\x20\x3D\xD8\x00\xDE\x00\xD8"
                                         "B\0\x00\xDC";
    const std::string littleEndian(littleEndianBytes, sizeof littleEndianBytes - 1);
    std::string bigEndian;
    for (std::size_t i = 0; i < littleEndian.size(); i += 2)
        bigEndian += std::string { littleEndian[i + 1], littleEndian[i] };
    for (const std::size_t piece : { 1, 3, 4096 }) {
        std::string text;
        EXPECT_EQ(roundTrip(littleEndian, conversion::Encoding::Utf16LittleEndian, 3, piece, &text), littleEndian) << piece;
        EXPECT_EQ(text.substr(0, 13),
            "\xEF\xBB\xBF"
            "A\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
        EXPECT_EQ(roundTrip(bigEndian, conversion::Encoding::Utf16BigEndian, 0, piece), bigEndian) << piece;
    }
    // An odd last byte has no character: it becomes the replacement character.
    std::string text;
    roundTrip(std::string("A\0B", 3), conversion::Encoding::Utf16LittleEndian, 0, 2, &text);
    EXPECT_EQ(text, "A\xEF\xBF\xBD");
}

TEST(Encoding, ReplacesWhatTheEncodingCannotHoldAndCountsIt)
{
    std::string out;
    conversion::Encoder encoder([&out](std::string_view part) { return out.append(part), true; }, conversion::Encoding::Windows1252);
    // The euro sign has a byte; the Chinese character, the emoji, a stray continuation byte and a
    // character cut off at the end have none.
    EXPECT_TRUE(encoder.write("\xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F"));
    EXPECT_TRUE(encoder.write("\x98\x80 \x80 M\xC3\xBC\xC3"));
    EXPECT_TRUE(encoder.finish());
    EXPECT_EQ(out, "\x80 ? ? ? M\xFC?");
    EXPECT_EQ(encoder.replaced(), 4u);

    conversion::Encoder failing([](std::string_view) { return false; }, conversion::Encoding::Utf16LittleEndian);
    EXPECT_FALSE(failing.write("x"));
}

TEST(Encoding, PassesUtf8AsItIs)
{
    const std::string bytes = "\xEF\xBB\xBF"
                              "a;\xFF\xC3\n";
    EXPECT_EQ(readAll(conversion::decodingSource(bytesSource(bytes.substr(4), 2), bytes.substr(0, 4), conversion::Encoding::Utf8), 3), bytes);
}

} // namespace
