// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <span>
#include <string>

// Replacing files that belong together, such as the bank table and its editions, so that a
// failure leaves the old ones as they were.
namespace bankdata
{

// A file and what it is to hold.
struct FileContents {
    std::filesystem::path path;
    std::string bytes;
};

// Replaces every file of "files" by its bytes, all of them or none: writes each one beside its file
// (its name + ".new") first, then renames them over the files one by one, putting back the files
// already replaced (kept as name + ".old") when a rename fails. Returns why it failed, or an empty
// text when every file was replaced; leaves no ".new" or ".old" file behind, but for an ".old" copy
// that could not be put back, which the text then names.
std::string replaceFilesTogether(std::span<const FileContents> files);

} // namespace bankdata
