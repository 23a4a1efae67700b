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
        return why;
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
        for (std::size_t k = 0; k < i; ++k) {
            if (existed[k])
                std::filesystem::rename(withSuffix(files[k].path, ".old"), files[k].path, ignored);
            else
                std::filesystem::remove(files[k].path, ignored);
        }
        return failed(shown(files[i].path) + ": cannot be replaced: " + error.message());
    }
    removeAll(".old");
    return {};
}

} // namespace bankdata
