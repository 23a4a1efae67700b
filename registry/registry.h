// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace registry
{

class RegistryApi;

// The result of a read: empty, a text (REG_SZ), a byte array (REG_BINARY) or a signed 32-bit
// integer (REG_DWORD). Every other type, and every failure, gives the empty kind.
using RegistryValue = std::variant<std::monostate, std::u16string, std::vector<std::uint8_t>, std::int32_t>;

// Reads the value named by "path" ("HKCU\Control Panel\International\LocaleName": root name,
// subkey path, value name) from "api". Every key it opens is closed before it returns.
RegistryValue Registry(std::u16string_view path, RegistryApi &api);

// Reads the value named by "path" from the platform's registry.
RegistryValue Registry(std::u16string_view path);

} // namespace registry
