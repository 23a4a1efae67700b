// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "replacefiles.h"

#include <fstream>
#include <vector>

namespace bankdata
{

namespace
{

std::filesystem::path withSuffix(std::filesystem::path path, const char *suffix)
{
    path += suffix;
    return path;
}

std::string shown(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::string replaceFilesTogether(std::span<const FileContents> files)
{
    std::error_code ignored;
    const auto removeAll = [&files, &ignored](const char *suffix) {
        for (const FileContents &file : files)
            std::filesystem::remove(withSuffix(file.path, suffix), ignored);
    };
    const auto failed = [&removeAll](std::string why) {
        removeAll(".new");
        removeAll(".old");
        return why + "; the data is as it was";
    };

    for (const FileContents &file : files) {
        const std::filesystem::path temporary = withSuffix(file.path, ".new");
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << file.bytes;
        out.close();
        if (!out)
            return failed(shown(temporary) + ": cannot be written");
    }
    // A copy of each old file, to put back should a later rename fail.
    std::vector<bool> existed;
    for (const FileContents &file : files) {
        // A file that does not exist yet needs no copy (nor does a folder, which cannot be replaced).
        existed.push_back(std::filesystem::is_regular_file(file.path, ignored));
        std::error_code error;
        if (existed.back())
            std::filesystem::copy_file(file.path, withSuffix(file.path, ".old"), std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            return failed(shown(withSuffix(file.path, ".old")) + ": cannot be written: " + error.message());
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        std::filesystem::rename(withSuffix(files[i].path, ".new"), files[i].path, error);
        if (!error)
            continue;
        std::string why = shown(files[i].path) + ": cannot be replaced: " + error.message();
        bool restored = true;
        for (std::size_t k = 0; k < i; ++k) {
            std::error_code back;
            if (existed[k])
                std::filesystem::rename(withSuffix(files[k].path, ".old"), files[k].path, back);
            else
                std::filesystem::remove(files[k].path, back);
            // A copy that cannot be put back is the only one of the old file left: it stays, named.
            if (back && existed[k]) {
                why += "; the old " + shown(files[k].path) + " is left as " + shown(withSuffix(files[k].path, ".old"));
                restored = false;
            }
        }
        if (restored)
            return failed(why);
        removeAll(".new");
        return why;
    }
    removeAll(".old");
    return {};
}

} // namespace bankdata
