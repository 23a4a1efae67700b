// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The three registry operations that the reader needs (RegOpenKeyA, RegQueryValueExA and
// RegCloseKey in their ANSI forms), and the code page their texts pass in. On Windows they are
// the real ones; elsewhere a read-only in-memory registry answers them the same way.
namespace registry
{

using KeyHandle = std::uintptr_t;

// Result codes and value types as the Windows registry API numbers them.
enum ResultCode : long {
    Success = 0,
    FileNotFound = 2,
    InvalidHandle = 6,
    MoreData = 234,
};

enum ValueType : std::uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegMultiSz = 7,
};

class RegistryApi
{
public:
    virtual ~RegistryApi() = default;

    // Opens "subKey" (possibly empty: the root itself) below the predefined key "root" into "key".
    virtual long openKey(std::uint32_t root, const std::string &subKey, KeyHandle *key) = 0;

    // Reads the type of "valueName" of "key" into "type" and, when "data" is not null, up to
    // "*size" bytes of its data into "data". Sets "*size" to the bytes that the data needs.
    virtual long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t *type, unsigned char *data, std::uint32_t *size) = 0;

    // Closes "key".
    virtual long closeKey(KeyHandle key) = 0;

    // Converts between the program's texts and the code page of the operations.
    virtual std::string toAnsi(std::u16string_view text) const = 0;
    virtual std::u16string fromAnsi(std::string_view bytes) const = 0;
};

} // namespace registry
