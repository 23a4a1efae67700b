// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "userbankfile.h"

#include "bundesbankfile.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace bankdata
{

namespace
{

std::string isoDate(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

// The day from which a file is valid: the date in its name, else the day it was written.
std::string editionOf(const std::filesystem::directory_entry &entry)
{
    if (auto fromName = editionFromFileName(entry.path().filename().string()))
        return *fromName;
    std::error_code error;
    const auto written = entry.last_write_time(error);
    if (error)
        return {};
    return isoDate(std::chrono::floor<std::chrono::days>(std::chrono::file_clock::to_sys(written)));
}

} // namespace

std::optional<Table> readUserBankFile(const std::filesystem::path &folder, const Table &builtIn)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return std::nullopt;
    std::filesystem::path newest;
    std::string newestEdition;
    for (const std::filesystem::directory_entry &entry : entries) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".txt")
            continue;
        const std::string edition = editionOf(entry);
        // ISO dates compare as texts; of two files of one day the later name counts.
        if (edition > newestEdition || (edition == newestEdition && entry.path() > newest)) {
            newest = entry.path();
            newestEdition = edition;
        }
    }
    if (newest.empty() || newestEdition < builtIn.edition().names)
        return std::nullopt;

    std::ifstream file(newest, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    ReadResult result = readBundesbankFile(bytes, &builtIn, newestEdition);
    if (!result.table || result.skippedLines > 0)
        return std::nullopt;
    return std::move(result.table);
}

std::filesystem::path userDataFolder(const std::function<const char *(const char *)> &variable)
{
    // A variable that is unset, empty or (by the XDG rules) relative names no folder.
    const auto folder = [&variable](const char *name) {
        const char *value = variable(name);
        const std::filesystem::path path = value ? value : "";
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

std::filesystem::path userDataFolder()
{
    return userDataFolder([](const char *name) -> const char * { return std::getenv(name); });
}

} // namespace bankdata
