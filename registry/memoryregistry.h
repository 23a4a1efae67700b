// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "registryapi.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace registry
{

// A read-only registry in memory that answers the three operations as the Windows registry does:
// the same result codes, type codes and byte sizes. Its code page is ISO 8859-1; a character
// outside it becomes "?", as Windows' conversion writes it. Key paths and value names compare
// without regard to the case of ASCII letters. Filled once by the program, never by the reader.
class MemoryRegistry : public RegistryApi
{
public:
    // Stores "data" of "type" as "valueName" of "keyPath" below "root"; the key and its parents come into being.
    void setValue(std::uint32_t root, const std::string &keyPath, const std::string &valueName, std::uint32_t type, std::vector<unsigned char> data);

    // Stores a REG_SZ value: "text" in the code page, followed by its terminating 0 when "terminated".
    void setText(std::uint32_t root, const std::string &keyPath, const std::string &valueName, std::u16string_view text, bool terminated = true);

    // The number of keys opened and not yet closed.
    std::size_t openKeyCount() const { return m_openKeys.size(); }

    long openKey(std::uint32_t root, const std::string &subKey, KeyHandle *key) override;
    long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t *type, unsigned char *data, std::uint32_t *size) override;
    long closeKey(KeyHandle key) override;
    std::string toAnsi(std::u16string_view text) const override;
    std::u16string fromAnsi(std::string_view bytes) const override;

private:
    // Creates "keyPath" below "root", and its parents, without values.
    void createKey(std::uint32_t root, const std::string &keyPath);

    struct Value {
        std::uint32_t type;
        std::vector<unsigned char> data;
    };
    using KeyName = std::pair<std::uint32_t, std::string>; // root, lower-case key path
    std::map<KeyName, std::map<std::string, Value>> m_keys;
    std::map<KeyHandle, KeyName> m_openKeys;
    KeyHandle m_nextHandle = 0x1000;
};

} // namespace registry
