// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "userbankfile.h"

#include "asciitext.h"

#include "bundesbankfile.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <iterator>
#include <string>

namespace bankdata
{

namespace
{

// The day (YYYY-MM-DD, local time) of the time "written" of a file.
std::string localDay(std::filesystem::file_time_type written)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Returns whether "file" is older than the data of edition "edition" (ISO dates compare as texts).
bool isOlder(const BankFile &file, std::string_view edition) { return file.edition < edition; }

bool isSameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

} // namespace

BankFile bankFileAt(const std::filesystem::path &path)
{
    BankFile file { path, {}, false };
    // UTF-8, which every name converts to, as the dates are ASCII.
    const std::u8string name = path.filename().u8string();
    if (auto fromName = editionFromFileName(std::string(name.begin(), name.end()))) {
        file.edition = *fromName;
        file.dated = true;
        return file;
    }
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (!error)
        file.edition = localDay(written);
    return file;
}

bool hasBankFileName(const std::filesystem::path &path)
{
    const std::u8string name = path.extension().u8string();
    return text::toSmall(std::string(name.begin(), name.end())) == ".txt";
}

std::vector<BankFile> findBankFiles(std::span<const std::filesystem::path> folders)
{
    std::vector<BankFile> files;
    for (const std::filesystem::path &folder : folders) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        if (error)
            continue;
        std::vector<std::filesystem::path> paths;
        for (const std::filesystem::directory_entry &entry : entries) {
            if (entry.is_regular_file(error) && hasBankFileName(entry.path()))
                paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end(), std::greater<>());
        for (const std::filesystem::path &path : paths)
            files.push_back(bankFileAt(path));
    }
    return files;
}

Judgement judgeReadBankFile(const BankFile &file, const ReadResult &result, std::string_view edition, std::string_view today)
{
    Judgement judgement { file };
    if (result.savedAsUtf8)
        judgement.verdict = Verdict::SavedAsUtf8;
    else if (result.skippedLines > 0) {
        judgement.verdict = Verdict::BadLine;
        judgement.line = result.firstSkippedLine;
        judgement.badLines = result.skippedLines;
    } else if (!result.table)
        judgement.verdict = Verdict::Empty;
    else if (isOlder(file, edition)) {
        judgement.verdict = Verdict::Older;
        judgement.olderThan = edition;
    } else if (file.edition > today)
        judgement.verdict = Verdict::NotYetValid;
    return judgement;
}

Judgement judgeBankFile(const BankFile &file, const Table &builtIn, std::string_view today, std::optional<Table> *table)
{
    Judgement judgement { file };
    const auto judged = [&judgement](Verdict verdict) {
        judgement.verdict = verdict;
        return judgement;
    };
    if (!hasBankFileName(file.path))
        return judged(Verdict::NotTxt);
    std::error_code error;
    if (file.edition.empty() || !std::filesystem::is_regular_file(file.path, error))
        return judged(Verdict::Unreadable);
    // An older file is not read at all.
    if (isOlder(file, builtIn.edition().names)) {
        judgement.olderThan = builtIn.edition().names;
        return judged(Verdict::Older);
    }

    std::ifstream in(file.path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        return judged(Verdict::Unreadable);
    ReadResult result = readBundesbankFile(bytes, &builtIn, file.edition);
    judgement = judgeReadBankFile(file, result, builtIn.edition().names, today);
    if (judgement.verdict == Verdict::Used && table)
        *table = std::move(result.table);
    return judgement;
}

BankData chooseBankData(std::vector<BankFile> files, const Table &builtIn, std::string_view today)
{
    std::stable_sort(files.begin(), files.end(), [](const BankFile &a, const BankFile &b) { return a.edition > b.edition; });
    BankData data;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::optional<Table> table;
        const Judgement judgement = judgeBankFile(files[i], builtIn, today, &table);
        if (judgement.verdict == Verdict::Used) {
            data.fileTable = std::move(table);
            data.file = files[i];
            break;
        }
        // The files after an older one are older still: only the newest is named, to say why the
        // built-in data answers.
        if (judgement.verdict == Verdict::Older) {
            if (i == 0)
                data.notUsed.push_back(judgement);
            break;
        }
        data.notUsed.push_back(judgement);
    }
    return data;
}

BankData readBankData(std::span<const std::filesystem::path> folders, const Table &builtIn, std::string_view today)
{
    return chooseBankData(findBankFiles(folders), builtIn, today);
}

Judgement checkBankFile(const std::filesystem::path &path, std::span<const std::filesystem::path> folders, const Table &builtIn, std::string_view today)
{
    const BankFile checked = bankFileAt(path);
    Judgement judgement = judgeBankFile(checked, builtIn, today);
    if (judgement.verdict != Verdict::Used)
        return judgement;
    // Only a newer file of the folders can take its place: of one edition, the checked file would
    // come first.
    std::vector<BankFile> newer = findBankFiles(folders);
    std::erase_if(newer, [&checked](const BankFile &file) { return file.edition <= checked.edition || isSameFile(file.path, checked.path); });
    const BankData data = chooseBankData(std::move(newer), builtIn, today);
    if (data.file) {
        judgement.verdict = Verdict::NewerFileUsed;
        judgement.newerFile = data.file->path;
    }
    return judgement;
}

std::filesystem::path userDataFolder(const Environment &environment)
{
    // A variable that is unset, empty or (by the XDG rules) relative names no folder.
    const auto folder = [&environment](const char *name) {
        const std::filesystem::path path = environment(name);
        return path.is_absolute() ? path : std::filesystem::path();
    };
    const std::filesystem::path ours = std::filesystem::path("Kestmoor") / "Quindle";
#ifdef _WIN32
    const std::filesystem::path appData = folder("APPDATA");
    return appData.empty() ? appData : appData / ours;
#else
    if (const std::filesystem::path dataHome = folder("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / ours;
    const std::filesystem::path home = folder("HOME");
    return home.empty() ? home : home / ".local" / "share" / ours;
#endif
}

std::vector<std::filesystem::path> systemDataFolders(const Environment &environment)
{
    const std::filesystem::path ours = std::filesystem::path("Kestmoor") / "Quindle";
    std::vector<std::filesystem::path> folders;
#ifdef _WIN32
    if (const std::filesystem::path programData = environment("PROGRAMDATA"); programData.is_absolute())
        folders.push_back(programData / ours);
#else
    std::string list = environment("XDG_DATA_DIRS").string();
    // Unset or empty means the default (the XDG Base Directory rules); a relative entry is ignored.
    if (list.empty())
        list = "/usr/local/share:/usr/share";
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (const std::filesystem::path folder = list.substr(start, end - start); folder.is_absolute())
            folders.push_back(folder / ours);
        start = end + 1;
    }
#endif
    return folders;
}

namespace
{

std::filesystem::path processVariable(const char *name)
{
#ifdef _WIN32
    // The wide form, so that a folder name beyond the ANSI code page comes through whole.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t *value = _wgetenv(wideName.c_str());
#else
    const char *value = std::getenv(name);
#endif
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::filesystem::path userDataFolder() { return userDataFolder(processVariable); }

std::vector<std::filesystem::path> dataFolders()
{
    std::vector<std::filesystem::path> folders;
    if (std::filesystem::path user = userDataFolder(processVariable); !user.empty())
        folders.push_back(std::move(user));
    for (std::filesystem::path &folder : systemDataFolders(processVariable))
        folders.push_back(std::move(folder));
    return folders;
}

} // namespace bankdata
