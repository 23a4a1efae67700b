// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "memoryregistry.h"

#include <cstring>

namespace registry
{
namespace
{

bool isPredefinedRoot(std::uint32_t root) { return root >= 0x80000000 && root <= 0x80000006; }

std::string toLowerAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

} // namespace

void MemoryRegistry::createKey(std::uint32_t root, const std::string &keyPath)
{
    const std::string key = toLowerAscii(keyPath);
    // Every parent of a key exists as well, down to the root itself (the empty path).
    for (std::size_t end = key.find('\\'); end != std::string::npos; end = key.find('\\', end + 1))
        m_keys[{ root, key.substr(0, end) }];
    m_keys[{ root, key }];
    m_keys[{ root, std::string() }];
}

void MemoryRegistry::setValue(std::uint32_t root, const std::string &keyPath, const std::string &valueName, std::uint32_t type, std::vector<unsigned char> data)
{
    createKey(root, keyPath);
    m_keys[{ root, toLowerAscii(keyPath) }][toLowerAscii(valueName)] = { type, std::move(data) };
}

void MemoryRegistry::setText(std::uint32_t root, const std::string &keyPath, const std::string &valueName, std::u16string_view text, bool terminated)
{
    std::string bytes = toAnsi(text);
    if (terminated)
        bytes += '\0';
    setValue(root, keyPath, valueName, RegSz, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

long MemoryRegistry::openKey(std::uint32_t root, const std::string &subKey, KeyHandle *key)
{
    if (!isPredefinedRoot(root))
        return InvalidHandle;
    const KeyName name { root, toLowerAscii(subKey) };
    if (!subKey.empty() && m_keys.find(name) == m_keys.end())
        return FileNotFound;
    const KeyHandle handle = m_nextHandle++;
    m_openKeys[handle] = name;
    *key = handle;
    return Success;
}

long MemoryRegistry::queryValue(KeyHandle key, const std::string &valueName, std::uint32_t *type, unsigned char *data, std::uint32_t *size)
{
    const auto open = m_openKeys.find(key);
    if (open == m_openKeys.end())
        return InvalidHandle;
    const auto values = m_keys.find(open->second);
    if (values == m_keys.end())
        return FileNotFound;
    const auto value = values->second.find(toLowerAscii(valueName));
    if (value == values->second.end())
        return FileNotFound;

    const std::uint32_t needed = std::uint32_t(value->second.data.size());
    if (type)
        *type = value->second.type;
    if (data) {
        // Like the real registry: a buffer that is too small is left alone and the size is reported.
        if (!size || *size < needed) {
            if (size)
                *size = needed;
            return MoreData;
        }
        if (needed > 0)
            std::memcpy(data, value->second.data.data(), needed);
    }
    if (size)
        *size = needed;
    return Success;
}

long MemoryRegistry::closeKey(KeyHandle key) { return m_openKeys.erase(key) == 1 ? Success : InvalidHandle; }

std::string MemoryRegistry::toAnsi(std::u16string_view text) const
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text)
        bytes += c <= 0xFF ? char(c) : '?';
    return bytes;
}

std::u16string MemoryRegistry::fromAnsi(std::string_view bytes) const
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text += char16_t(static_cast<unsigned char>(c));
    return text;
}

} // namespace registry
