// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "userbankfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace
{

namespace fs = std::filesystem;

// A data folder of its own for each case, filled with copies of the fixture files.
class UserBankFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quindle-userbankfile-" + std::to_string(std::random_device()()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    void put(const char *fixture, const char *name) { fs::copy_file(fs::path(BANKDATA_FIXTURES) / fixture, m_folder / name); }
    std::optional<bankdata::Table> read() const { return bankdata::readUserBankFile(m_folder, bankdata::Table::builtIn()); }

    fs::path m_folder;
};

TEST_F(UserBankFile, NewerCleanFileReplacesTheBuiltInTable)
{
    put("blz_2026_12_08_current.txt", "blz_2026_12_08.txt");
    const auto table = read();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->edition().names, "2026-12-08");
    EXPECT_NE(table->find("37040044"), nullptr);
    EXPECT_EQ(table->find("23040022"), nullptr); // only what the file holds
}

TEST_F(UserBankFile, NewestOfSeveralFilesCounts)
{
    put("bad_lines.txt", "blz_2026_09_07.txt");
    put("blz_2026_12_08_current.txt", "BLZ_20261208.txt");
    put("bad_lines.txt", "blz_2026_12_08.csv"); // not a bank code file by its name
    const auto table = read();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->edition().names, "2026-12-08");
}

TEST_F(UserBankFile, BuiltInTableStays)
{
    EXPECT_FALSE(bankdata::readUserBankFile(m_folder / "missing", bankdata::Table::builtIn()));
    EXPECT_FALSE(read()); // empty folder
    put("bad_lines.txt", "blz_2026_12_08.txt");
    EXPECT_FALSE(read()) << "a file with bad lines";
    fs::remove(m_folder / "blz_2026_12_08.txt");
    put("empty.txt", "blz_2026_12_08.txt");
    EXPECT_FALSE(read()) << "an empty file";
    fs::remove(m_folder / "blz_2026_12_08.txt");
    put("blz_2026_12_08_current.txt", "blz_2026_06_08.txt");
    EXPECT_FALSE(read()) << "a file older than the built-in data";
}

// The folder by the environment: XDG_DATA_HOME wins over HOME, and a variable that is empty or
// relative counts as unset (the XDG Base Directory rules); on Windows only APPDATA counts.
TEST(UserDataFolder, FromTheEnvironment)
{
    using Environment = std::map<std::string, std::string>;
    struct Case {
        const char *name;
        Environment environment;
        fs::path folder;
    };
#ifdef _WIN32
    const Case cases[] = {
        { "APPDATA", { { "APPDATA", "C:\\Users\\a\\AppData\\Roaming" }, { "HOME", "C:\\Users\\a" } }, "C:\\Users\\a\\AppData\\Roaming\\Kestmoor\\Quindle" },
        { "none", { { "HOME", "C:\\Users\\a" } }, {} },
    };
#else
    const Case cases[] = {
        { "XDG_DATA_HOME", { { "XDG_DATA_HOME", "/data" }, { "HOME", "/home/a" } }, "/data/Kestmoor/Quindle" },
        { "HOME", { { "HOME", "/home/a" } }, "/home/a/.local/share/Kestmoor/Quindle" },
        { "empty XDG_DATA_HOME", { { "XDG_DATA_HOME", "" }, { "HOME", "/home/a" } }, "/home/a/.local/share/Kestmoor/Quindle" },
        { "relative XDG_DATA_HOME", { { "XDG_DATA_HOME", "data" }, { "HOME", "/home/a" } }, "/home/a/.local/share/Kestmoor/Quindle" },
        { "none", {}, {} },
        { "relative HOME", { { "HOME", "home" } }, {} },
    };
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto variable = [&c](const char *name) -> const char * {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(bankdata::userDataFolder(variable), c.folder);
    }
}

} // namespace
