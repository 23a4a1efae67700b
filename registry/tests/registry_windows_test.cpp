// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "lngcode.h"
#include "recordingregistry.h"
#include "registry_suite.h"
#include "windowsregistry.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace
{

// Writes the suite's values into the real registry of the current user and removes them again.
struct WindowsTraits {
    WindowsTraits()
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey.c_str());
        storeFixtureValues([](const std::string &keyPath, const std::string &name, std::uint32_t type, std::vector<unsigned char> bytes) {
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
            ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, type, bytes.data(), DWORD(bytes.size())), ERROR_SUCCESS);
            RegCloseKey(key);
        });
    }
    ~WindowsTraits() { RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey.c_str()); }
    registry::RegistryApi &api() { return windows; }
    registry::WindowsRegistry windows;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Windows, RegistryReadTest, WindowsTraits);

TEST(WindowsLngCode, ReadsTheUsersLocaleName)
{
    // Wine writes the locale name from LANG at every start; Windows from the user's settings.
    registry::WindowsRegistry windows;
    const std::u16string code = registry::LngCode(windows);
    const char *expected = std::getenv("QUINDLE_EXPECTED_LOCALE");
    if (!expected)
        GTEST_SKIP() << "QUINDLE_EXPECTED_LOCALE names the locale that this run expects";
    EXPECT_EQ(std::string(code.begin(), code.end()), expected);
}

} // namespace
