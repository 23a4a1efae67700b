// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// One suite of reads, run against every registry that the reader meets: the in-memory stand-in
// on every platform, the real Windows registry under Windows (or Wine). A traits type stores the
// fixture values below HKCU\Software\QuindleTest and hands out the registry to read them from.

#include "recordingregistry.h"
#include "registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

inline const std::string kTestKey = "Software\\QuindleTest";

inline std::vector<unsigned char> bytesOf(const char *text, std::size_t size) { return std::vector<unsigned char>(text, text + size); }

// Stores every value of the suite through "setValue(keyPath, name, type, bytes)".
template <typename SetValue> void storeFixtureValues(SetValue setValue)
{
    using namespace registry;
    setValue(kTestKey, "Text", RegSz, bytesOf("de-DE", 6));
    setValue(kTestKey, "Unterminated", RegSz, bytesOf("de-DE", 5));
    setValue(kTestKey, "ZeroInside", RegSz, bytesOf("de\0AT", 6));
    setValue(kTestKey, "EmptyText", RegSz, bytesOf("", 1));
    setValue(kTestKey, "Bytes", RegBinary, { 0x01, 0xFE, 0x00 });
    setValue(kTestKey, "NoBytes", RegBinary, {});
    const std::int32_t integer = 1031;
    std::vector<unsigned char> integerBytes(4);
    std::memcpy(integerBytes.data(), &integer, 4);
    setValue(kTestKey, "Integer", RegDword, integerBytes);
    const std::int32_t negative = -2;
    std::memcpy(integerBytes.data(), &negative, 4);
    setValue(kTestKey, "Negative", RegDword, integerBytes);
    setValue(kTestKey, "Expand", RegExpandSz, bytesOf("%TEMP%", 7));
    setValue(kTestKey, "Multi", RegMultiSz, bytesOf("de\0en\0", 7));
    setValue(kTestKey, "", RegSz, bytesOf("default", 8));
    setValue(kTestKey + "\\Inner", "Deep", RegSz, bytesOf("deep", 5));
}

struct ReadCase {
    const char *name;
    std::u16string path;
    registry::RegistryValue expected;
    std::vector<std::string> calls;
};

inline const std::vector<std::string> kTextCalls = { "open", "open", "query size", "close", "query size", "query data", "close" };
inline const std::vector<std::string> kIntegerCalls = { "open", "open", "query size", "close", "query data", "close" };
inline const std::vector<std::string> kNoBranchCalls = { "open", "open", "query size", "close", "close" };
inline const std::vector<std::string> kRefusedOpen = { "open" };

inline const std::vector<ReadCase> kReadCases = {
    { "text with terminator", u"HKCU\\Software\\QuindleTest\\Text", std::u16string(u"de-DE"), kTextCalls },
    { "text without terminator", u"HKCU\\Software\\QuindleTest\\Unterminated", std::u16string(u"de-DE"), kTextCalls },
    { "text with 0 inside ends there", u"HKCU\\Software\\QuindleTest\\ZeroInside", std::u16string(u"de"), kTextCalls },
    { "text of no characters", u"HKCU\\Software\\QuindleTest\\EmptyText", std::u16string(), kTextCalls },
    { "long root name", u"HKEY_CURRENT_USER\\Software\\QuindleTest\\Text", std::u16string(u"de-DE"), kTextCalls },
    { "lower-case root and blanks around", u"  hkcu\\Software\\QuindleTest\\Text  ", std::u16string(u"de-DE"), kTextCalls },
    { "mixed-case root with blanks", u" Hkcu \\Software\\QuindleTest\\Text", std::u16string(u"de-DE"), kTextCalls },
    { "default value", u"HKCU\\Software\\QuindleTest\\", std::u16string(u"default"), kTextCalls },
    { "inner key", u"HKCU\\Software\\QuindleTest\\Inner\\Deep", std::u16string(u"deep"), kTextCalls },
    { "three bytes", u"HKCU\\Software\\QuindleTest\\Bytes", std::vector<std::uint8_t> { 0x01, 0xFE, 0x00 }, kTextCalls },
    { "no bytes", u"HKCU\\Software\\QuindleTest\\NoBytes", std::vector<std::uint8_t> {},
        { "open", "open", "query size", "close", "query size", "query size", "close" } },
    { "integer 1031", u"HKCU\\Software\\QuindleTest\\Integer", std::int32_t(1031), kIntegerCalls },
    { "negative integer", u"HKCU\\Software\\QuindleTest\\Negative", std::int32_t(-2), kIntegerCalls },
    { "expandable text not read", u"HKCU\\Software\\QuindleTest\\Expand", std::monostate(), kNoBranchCalls },
    { "multi-text not read", u"HKCU\\Software\\QuindleTest\\Multi", std::monostate(), kNoBranchCalls },
    { "missing value", u"HKCU\\Software\\QuindleTest\\Missing", std::monostate(), { "open", "open", "query size", "close", "query size", "close" } },
    { "missing key", u"HKCU\\Software\\QuindleTest\\Missing\\Value", std::monostate(), kRefusedOpen },
    { "HKU is no root name", u"HKU\\.DEFAULT\\Control Panel\\International\\LocaleName", std::monostate(), kRefusedOpen },
    { "HKCC is no root name", u"HKCC\\System\\Value", std::monostate(), kRefusedOpen },
    { "empty root name", u"\\Software\\QuindleTest\\Text", std::monostate(), kRefusedOpen },
    { "empty path", u"", std::monostate(), {} },
    { "blank path", u"   ", std::monostate(), {} },
};

template <typename Traits> class RegistryReadTest : public testing::Test
{
protected:
    Traits traits;
};

TYPED_TEST_SUITE_P(RegistryReadTest);

TYPED_TEST_P(RegistryReadTest, ReadsEveryKindAndClosesEveryKey)
{
    for (const ReadCase &read : kReadCases) {
        SCOPED_TRACE(read.name);
        RecordingRegistry recording(this->traits.api());
        EXPECT_EQ(registry::Registry(read.path, recording), read.expected);
        EXPECT_EQ(recording.calls, read.calls);
        EXPECT_TRUE(recording.openKeys.empty());
    }
}

REGISTER_TYPED_TEST_SUITE_P(RegistryReadTest, ReadsEveryKindAndClosesEveryKey);
