// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// The steps of the reader, apart for its tests.

#include "registryapi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace registry
{

struct PathParts {
    std::uint32_t root = 0;
    std::u16string subKey;
    std::u16string valueName;
};

// Returns "text" without the blanks (U+0020 only) at either end.
std::u16string_view trimBlanks(std::u16string_view text);

// Returns the predefined key handle that the root name before the first backslash of "name"
// stands for ("HKCU", "HKEY_CURRENT_USER", any case, blanks around), or 0 for an unknown name.
std::uint32_t GetRootKey(std::u16string_view name);

// Splits "path" into root handle, subkey path (between the first and the last backslash) and
// value name (after the last one; empty with a single backslash).
PathParts SplitPath(std::u16string_view path);

// Returns the type code of "valueName" below "root"/"subKey" through a key of its own, or -1
// when that key cannot be closed.
std::int32_t GetValueType(RegistryApi &api, std::uint32_t root, const std::string &subKey, const std::string &valueName);

// The registry of this platform: the real one on Windows, the in-memory stand-in elsewhere.
std::unique_ptr<RegistryApi> platformRegistry();

} // namespace registry
