// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "replacefiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

// Each test gets its own folder under the temporary directory, holding "table" and "edition" with
// old contents, and TearDown removes it with everything in it.
class ReplaceFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A random number in the folder name makes it unlikely that two runs at the same time
        // share a folder.
        m_folder = fs::temp_directory_path() / ("quindle-replacefiles-" + std::to_string(std::random_device()()));
        fs::create_directories(m_folder);
        write("table", "old table");
        write("edition", "old edition");
    }
    void TearDown() override { fs::remove_all(m_folder); }
    // Writes in binary mode, so the contents are stored byte for byte.
    void write(const char *name, const std::string &bytes) { std::ofstream(m_folder / name, std::ios::binary) << bytes; }
    std::string read(const char *name) const
    {
        std::ifstream in(m_folder / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const fs::directory_entry &entry : fs::directory_iterator(m_folder))
            result.push_back(entry.path().filename().string());
        // Sorted, so the comparisons do not depend on the order the directory lists its entries.
        std::sort(result.begin(), result.end());
        return result;
    }

    fs::path m_folder;
};

// After success the folder holds exactly the three target names, with nothing left behind that was
// written along the way.
TEST_F(ReplaceFiles, ReplacesAllFiles)
{
    const bankdata::FileContents files[] = { { m_folder / "table", "new table" }, { m_folder / "edition", "new edition" }, { m_folder / "added", "added" } };
    EXPECT_EQ(bankdata::replaceFilesTogether(files), "");
    EXPECT_EQ(read("table"), "new table");
    EXPECT_EQ(read("edition"), "new edition");
    EXPECT_EQ(read("added"), "added");
    EXPECT_EQ(names(), (std::vector<std::string> { "added", "edition", "table" }));
}

// The second file cannot take its place (a folder holds its name): the first, already replaced,
// is put back, and a file that did not exist before is gone again.
TEST_F(ReplaceFiles, FailedRenamePutsBackTheFilesReplacedBefore)
{
    // A non-empty folder named "blocked" cannot be replaced by a file, so the third rename fails
    // after "table" and "added" are in place.
    fs::create_directories(m_folder / "blocked" / "inside");
    const bankdata::FileContents files[] = { { m_folder / "table", "new table" }, { m_folder / "added", "added" }, { m_folder / "blocked", "new" } };
    const std::string error = bankdata::replaceFilesTogether(files);
    EXPECT_NE(error.find("blocked: cannot be replaced"), std::string::npos) << error;
    EXPECT_EQ(read("table"), "old table");
    EXPECT_EQ(read("edition"), "old edition");
    // "added" did not exist before and has been removed again, and the folder "blocked" is
    // untouched.
    EXPECT_EQ(names(), (std::vector<std::string> { "blocked", "edition", "table" }));
}

// The second file cannot be written: nothing is replaced.
TEST_F(ReplaceFiles, FailedWriteReplacesNothing)
{
    // A non-empty folder takes the name "edition.new", where the new contents of "edition" are
    // written before any target is replaced, so the write fails and no target is touched.
    fs::create_directories(m_folder / "edition.new" / "inside");
    const bankdata::FileContents files[] = { { m_folder / "table", "new table" }, { m_folder / "edition", "new edition" } };
    const std::string error = bankdata::replaceFilesTogether(files);
    EXPECT_NE(error.find("edition.new: cannot be written"), std::string::npos) << error;
    EXPECT_EQ(read("table"), "old table");
    EXPECT_EQ(read("edition"), "old edition");
    EXPECT_EQ(names(), (std::vector<std::string> { "edition", "edition.new", "table" }));
}

} // namespace
