// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "userbankfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace
{

namespace fs = std::filesystem;

// The built-in data's names are of 2026-09-07 (data/banks-edition.txt).
constexpr const char *builtInEdition = "2026-09-07";

// A file put into a folder: a fixture under a name, written on a day (YYYY-MM-DD, local time) or
// today when none is given.
struct Put {
    // Index into m_folders, which holds the user's folder first and then the two system folders.
    int folder; // 0 the user's, 1 and 2 the system's
    const char *fixture;
    const char *name;
    const char *written = nullptr;
};

// Data folders of their own for each case, filled with copies of the fixture files.
class DataFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("quindle-userbankfile-" + std::to_string(std::random_device()()));
        // This order is the order in which the folders are given to the functions under test.
        m_folders = { m_root / "user", m_root / "system1", m_root / "system2" };
        for (const fs::path &folder : m_folders)
            fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(m_root); }
    // Empties all three folders so that each case of the table-driven tests starts with no files.
    void clear()
    {
        for (const fs::path &folder : m_folders) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
    }
    // Copies a fixture under a new name; copy_file fails if the name already exists, so a case
    // must not put the same name into one folder twice.
    fs::path put(const Put &file)
    {
        const fs::path path = m_folders[std::size_t(file.folder)] / file.name;
        fs::copy_file(fs::path(BANKDATA_FIXTURES) / file.fixture, path);
        if (file.written)
            fs::last_write_time(path, fileTime(file.written));
        return path;
    }
    // Noon of the day "date" in local time, away from the day's edges in every time zone's rules.
    static fs::file_time_type fileTime(const std::string &date)
    {
        std::tm local {};
        local.tm_year = std::stoi(date.substr(0, 4)) - 1900;
        local.tm_mon = std::stoi(date.substr(5, 2)) - 1;
        local.tm_mday = std::stoi(date.substr(8, 2));
        local.tm_hour = 12;
        local.tm_isdst = -1;
        return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    }

    fs::path m_root;
    std::vector<fs::path> m_folders;
};

// Today's date in local time as YYYY-MM-DD, the same form as the editions; 16 bytes fit the ten
// characters and the terminating NUL.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Rules these cases set: across all folders the newest file that reads soundly is used if its
// edition is not before the built-in data's and its day has come; an undated file takes the day it
// was written as its edition; for the same edition the user's folder wins; files newer than the
// one used that could not be used are listed newest first with their verdict, and when none is
// used only the newest file is listed; a .csv file is not listed.
TEST_F(DataFolders, NewestSoundFileIsUsedAndTheNewestOtherwiseNamed)
{
    using bankdata::Verdict;
    const struct Case {
        const char *what;
        std::vector<Put> files;
        const char *used; // the folder and name of the file used ("user/blz_2026_12_08.txt"), or nullptr
        const char *usedEdition;
        bool usedDated;
        struct NotUsed {
            const char *name;
            Verdict verdict;
            std::size_t line;
        };
        // Paths of used files are relative to m_root, so "user/…" means the first folder.
        std::vector<NotUsed> notUsed; // the files newer than the one used that are not used, newest first
    } cases[] = {
        { "no file", {}, nullptr, nullptr, false, {} },
        { "a newer sound file", { { 0, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" } }, "user/blz_2026_12_08.txt", "2026-12-08", true, {} },
        { "the Bundesbank's other names",
            { { 0, "blz_2026_12_08_current.txt", "BLZ_20261001.TXT" }, { 0, "blz_2026_12_08_current.txt", "blz_2026_11_02_txt.txt" },
                { 0, "blz_2026_12_08_current.txt", "blz_2026_12_08.csv" } },
            "user/blz_2026_11_02_txt.txt", "2026-11-02", true, {} },
        { "a broken newest file and an older sound one still newer than the built-in data",
            { { 0, "bad_lines.txt", "blz_2026_12_08.txt" }, { 0, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" } }, "user/blz_2026_10_01.txt",
            "2026-10-01", true, { { "blz_2026_12_08.txt", Verdict::BadLine, 3 } } },
        { "a broken newest file and an older sound one older than the built-in data",
            { { 0, "bad_lines.txt", "blz_2026_12_08.txt" }, { 0, "blz_2026_12_08_current.txt", "blz_2026_06_08.txt" } }, nullptr, nullptr, false,
            { { "blz_2026_12_08.txt", Verdict::BadLine, 3 } } },
        { "an older file", { { 0, "blz_2026_12_08_current.txt", "blz_2026_06_08.txt" } }, nullptr, nullptr, false,
            { { "blz_2026_06_08.txt", Verdict::Older, 0 } } },
        { "a file of the built-in data's own edition", { { 0, "blz_2026_12_08_current.txt", "blz_2026_09_07.txt" } }, "user/blz_2026_09_07.txt", "2026-09-07",
            true, {} },
        { "saved as UTF-8", { { 0, "blz_2026_12_08_utf8.txt", "blz_2026_12_08.txt" } }, nullptr, nullptr, false,
            { { "blz_2026_12_08.txt", Verdict::SavedAsUtf8, 0 } } },
        { "a cut-off download", { { 0, "blz_2026_12_08_truncated.txt", "blz_2026_12_08.txt" } }, nullptr, nullptr, false,
            { { "blz_2026_12_08.txt", Verdict::BadLine, 11 } } },
        { "an empty file", { { 0, "empty.txt", "blz_2026_12_08.txt" } }, nullptr, nullptr, false, { { "blz_2026_12_08.txt", Verdict::Empty, 0 } } },
        { "an undated file written today", { { 0, "blz_2026_12_08_current.txt", "blz-aktuell-txt-data.txt" } }, "user/blz-aktuell-txt-data.txt", nullptr, false,
            {} },
        { "an undated file written before the built-in data", { { 0, "blz_2026_12_08_current.txt", "blz-aktuell-txt-data.txt", "2026-01-05" } }, nullptr,
            nullptr, false, { { "blz-aktuell-txt-data.txt", Verdict::Older, 0 } } },
        { "an undated file written after a dated one", // the day it was written is all it says
            { { 0, "blz_2026_12_08_current.txt", "blz-aktuell-txt-data.txt", "2026-12-10" }, { 0, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" } },
            "user/blz-aktuell-txt-data.txt", "2026-12-10", false, {} },
        { "a system folder's file", { { 1, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" } }, "system1/blz_2026_12_08.txt", "2026-12-08", true, {} },
        { "a newer system file than the user's",
            { { 0, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" }, { 2, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" } },
            "system2/blz_2026_12_08.txt", "2026-12-08", true, {} },
        { "a newer user file than the system's",
            { { 0, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" }, { 1, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" } }, "user/blz_2026_12_08.txt",
            "2026-12-08", true, {} },
        { "one edition in the user's and the system's folder",
            { { 0, "blz_2026_12_08_current.txt", "BLZ_20261208.txt" }, { 1, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" } }, "user/BLZ_20261208.txt",
            "2026-12-08", true, {} },
        { "a broken newest system file and a sound user file",
            { { 0, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" }, { 1, "blz_2026_12_08_utf8.txt", "blz_2026_12_08.txt" } }, "user/blz_2026_10_01.txt",
            "2026-10-01", true, { { "blz_2026_12_08.txt", Verdict::SavedAsUtf8, 0 } } },
        { "a file of a later day waits for it",
            { { 0, "blz_2026_12_08_current.txt", "blz_2099_03_08.txt" }, { 0, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" } }, "user/blz_2026_12_08.txt",
            "2026-12-08", true, { { "blz_2099_03_08.txt", Verdict::NotYetValid, 0 } } },
        { "every newer file not used is named",
            { { 0, "blz_2026_12_08_current.txt", "blz_2099_03_08.txt" }, { 1, "bad_lines.txt", "blz_2026_12_08.txt" },
                { 0, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" } },
            "user/blz_2026_10_01.txt", "2026-10-01", true,
            { { "blz_2099_03_08.txt", Verdict::NotYetValid, 0 }, { "blz_2026_12_08.txt", Verdict::BadLine, 3 } } },
    };
    // All cases share the same folders, so each starts by clearing them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        for (const Put &file : c.files)
            put(file);
        // today() is passed as the current day, so an undated file written without a given day
        // gets today as its edition.
        const bankdata::BankData data = bankdata::readBankData(m_folders, bankdata::Table::builtIn(), today());
        ASSERT_EQ(data.file.has_value(), c.used != nullptr);
        ASSERT_EQ(data.fileTable.has_value(), c.used != nullptr);
        if (c.used) {
            EXPECT_EQ(data.file->path, m_root / c.used);
            // With no date in the name, the expected edition is the day the file was written.
            EXPECT_EQ(data.file->edition, c.usedEdition ? c.usedEdition : today());
            EXPECT_EQ(data.file->dated, c.usedDated);
            // The table's names edition is the one of the file used.
            EXPECT_EQ(data.fileTable->edition().names, data.file->edition);
            EXPECT_NE(data.fileTable->find("37040044"), nullptr);
            // A code absent from the file is not found, so the file's table is not mixed with the
            // built-in one.
            EXPECT_EQ(data.fileTable->find("23040022"), nullptr); // only what the file holds
            // table() hands back the file's table when a file is used and the built-in table
            // passed in otherwise; comparing addresses checks that no copy is made.
            EXPECT_EQ(&data.table(bankdata::Table::builtIn()), &*data.fileTable);
        } else {
            EXPECT_EQ(&data.table(bankdata::Table::builtIn()), &bankdata::Table::builtIn());
        }
        ASSERT_EQ(data.notUsed.size(), c.notUsed.size());
        for (std::size_t i = 0; i < c.notUsed.size(); ++i) {
            EXPECT_EQ(data.notUsed[i].file.path.filename(), c.notUsed[i].name);
            EXPECT_EQ(data.notUsed[i].verdict, c.notUsed[i].verdict);
            EXPECT_EQ(data.notUsed[i].line, c.notUsed[i].line);
            // olderThan names the built-in edition only for files judged Older and is empty
            // otherwise.
            EXPECT_EQ(data.notUsed[i].olderThan, c.notUsed[i].verdict == Verdict::Older ? builtInEdition : "");
        }
    }
}

// A folder that does not exist is passed over without an error, and the folders after it are still
// searched.
TEST_F(DataFolders, MissingFolderHasNoFiles)
{
    const fs::path missing[] = { m_root / "missing", m_folders[0] };
    put({ 0, "blz_2026_12_08_current.txt", "blz_2026_12_08.txt" });
    const bankdata::BankData data = bankdata::readBankData(missing, bankdata::Table::builtIn(), today());
    ASSERT_TRUE(data.file);
    EXPECT_EQ(data.file->path, m_folders[0] / "blz_2026_12_08.txt");
}

// A file judged as if it were put into the user's folder.
TEST_F(DataFolders, CheckBankFile)
{
    using bankdata::Verdict;
    // The download sits in the second system folder, which is left out of the folders searched, so
    // it is judged only against the other two folders.
    const fs::path download = put({ 2, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" });
    const std::span<const fs::path> folders(m_folders.data(), 2); // not the folder of the download
    const auto check = [&folders](const fs::path &path) { return bankdata::checkBankFile(path, folders, bankdata::Table::builtIn(), today()); };

    // The sequence builds up the folders step by step: a newer broken file and a file of the same
    // edition leave the download usable; only a newer sound file supersedes it, and that file's
    // path is returned.
    EXPECT_EQ(check(download).verdict, Verdict::Used) << "no other file";
    put({ 0, "bad_lines.txt", "blz_2026_12_08.txt" });
    EXPECT_EQ(check(download).verdict, Verdict::Used) << "a newer file that is not used";
    const fs::path same = put({ 1, "blz_2026_12_08_current.txt", "blz_2026_10_01.txt" });
    EXPECT_EQ(check(download).verdict, Verdict::Used) << "a file of the same edition";
    const fs::path newer = put({ 1, "blz_2026_12_08_current.txt", "blz_2026_11_02.txt" });
    const bankdata::Judgement superseded = check(download);
    EXPECT_EQ(superseded.verdict, Verdict::NewerFileUsed);
    EXPECT_EQ(superseded.newerFile, newer);
    EXPECT_EQ(check(newer).verdict, Verdict::Used) << "the file used itself";

    // An undated download is judged by today, the day it was written.
    const bankdata::Judgement undated = check(put({ 2, "blz_2026_12_08_current.txt", "blz-aktuell-txt-data.txt" }));
    EXPECT_EQ(undated.verdict, Verdict::Used);
    EXPECT_FALSE(undated.file.dated);
    EXPECT_EQ(undated.file.edition, today());

    const bankdata::Judgement broken = check(put({ 2, "blz_2026_12_08_truncated.txt", "blz_2026_12_31.txt" }));
    EXPECT_EQ(broken.verdict, Verdict::BadLine);
    EXPECT_EQ(broken.line, 11u);
    // The name is checked before the contents: a .csv file, and a folder without .txt, are NotTxt;
    // a missing file and a folder named with .txt are Unreadable.
    EXPECT_EQ(check(put({ 2, "blz_2026_12_08_current.txt", "blz_2026_12_08.csv" })).verdict, Verdict::NotTxt);
    EXPECT_EQ(check(m_root / "missing.txt").verdict, Verdict::Unreadable);
    EXPECT_EQ(check(m_folders[0]).verdict, Verdict::NotTxt);
    fs::create_directories(m_root / "folder.txt");
    EXPECT_EQ(check(m_root / "folder.txt").verdict, Verdict::Unreadable);

    // A sound file of a later day waits for it, and is used from that day on.
    const fs::path ahead = put({ 2, "blz_2026_12_08_current.txt", "blz_2027_03_08.txt" });
    EXPECT_EQ(bankdata::checkBankFile(ahead, folders, bankdata::Table::builtIn(), "2027-03-07").verdict, Verdict::NotYetValid);
    EXPECT_EQ(bankdata::checkBankFile(ahead, folders, bankdata::Table::builtIn(), "2027-03-08").verdict, Verdict::Used);
}

using Environment = std::map<std::string, std::string>;

// Adapts a map to the lookup callable: a missing name gives an empty path; the callable holds a
// reference, so the map must outlive it, as each case does within its loop step.
bankdata::Environment lookUp(const Environment &environment)
{
    return [&environment](const char *name) {
        const auto found = environment.find(name);
        return found == environment.end() ? fs::path() : fs::path(found->second);
    };
}

// The folder by the environment: XDG_DATA_HOME wins over HOME, and a variable that is empty or
// relative counts as unset (the XDG Base Directory rules); on Windows only APPDATA counts.
TEST(UserDataFolder, FromTheEnvironment)
{
    // Each platform has its own cases, since the variables that count differ.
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
        EXPECT_EQ(bankdata::userDataFolder(lookUp(c.environment)), c.folder);
    }
}

// The system's folders: each absolute entry of XDG_DATA_DIRS in its order, the default when it is
// unset or empty; on Windows PROGRAMDATA.
TEST(SystemDataFolders, FromTheEnvironment)
{
    struct Case {
        const char *name;
        Environment environment;
        std::vector<fs::path> folders;
    };
#ifdef _WIN32
    const Case cases[] = {
        { "PROGRAMDATA", { { "PROGRAMDATA", "C:\\ProgramData" }, { "XDG_DATA_DIRS", "C:\\share" } }, { "C:\\ProgramData\\Kestmoor\\Quindle" } },
        { "none", {}, {} },
        { "relative PROGRAMDATA", { { "PROGRAMDATA", "ProgramData" } }, {} },
    };
#else
    // The folders used when XDG_DATA_DIRS is unset or empty, in this order.
    const std::vector<fs::path> byDefault = { "/usr/local/share/Kestmoor/Quindle", "/usr/share/Kestmoor/Quindle" };
    const Case cases[] = {
        { "unset", { { "PROGRAMDATA", "/programdata" } }, byDefault },
        { "empty", { { "XDG_DATA_DIRS", "" } }, byDefault },
        { "one", { { "XDG_DATA_DIRS", "/opt/share" } }, { "/opt/share/Kestmoor/Quindle" } },
        { "relative and empty entries left out", { { "XDG_DATA_DIRS", "/opt/share::share:/srv/data/" } },
            { "/opt/share/Kestmoor/Quindle", "/srv/data/Kestmoor/Quindle" } },
        { "no usable entry", { { "XDG_DATA_DIRS", ":share" } }, {} },
    };
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bankdata::systemDataFolders(lookUp(c.environment)), c.folders);
    }
}

} // namespace
