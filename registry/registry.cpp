// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "registry.h"

#include "registry_internal.h"
#include "registryapi.h"

#include <array>
#include <cstring>
#include <memory>

// Reading a value takes two keys: the reader's own, held from the first open to the last close,
// and a second one that GetValueType opens, queries and closes to learn the value's type. The
// type picks the branch (text, byte array or integer), which then queries the value itself and
// tests the type again, so a value that changes its type in between gives the empty result.
namespace registry
{
namespace
{

struct RootName {
    std::u16string_view name;
    std::uint32_t handle;
};

constexpr std::array<RootName, 12> kRootNames = { {
    { u"HKCR", 0x80000000 },
    { u"HKEY_CLASSES_ROOT", 0x80000000 },
    { u"HKCU", 0x80000001 },
    { u"HKEY_CURRENT_USER", 0x80000001 },
    { u"HKLM", 0x80000002 },
    { u"HKEY_LOCAL_MACHINE", 0x80000002 },
    { u"HKEY_USERS", 0x80000003 },
    { u"HKPD", 0x80000004 },
    { u"HKEY_PERFORMANCE_DATA", 0x80000004 },
    { u"HKEY_CURRENT_CONFIG", 0x80000005 },
    { u"HKDD", 0x80000006 },
    { u"HKEY_DYN_DATA", 0x80000006 },
} };

std::u16string toUpperAscii(std::u16string_view text)
{
    std::u16string upper(text);
    for (char16_t &c : upper)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
    return upper;
}

// The first query of the text and byte-array branches: true when the value exists with the
// "expected" type, and then "size" is the number of bytes its data needs.
bool sizeOfValue(RegistryApi &api, KeyHandle key, const std::string &valueName, std::uint32_t expected, std::uint32_t &size)
{
    std::uint32_t type = 0;
    size = 0;
    return api.queryValue(key, valueName, &type, nullptr, &size) == Success && type == expected;
}

RegistryValue readText(RegistryApi &api, KeyHandle key, const std::string &valueName)
{
    std::uint32_t size = 0;
    if (!sizeOfValue(api, key, valueName, RegSz, size))
        return {};
    std::string buffer(size, ' ');
    std::uint32_t type = 0;
    api.queryValue(key, valueName, &type, reinterpret_cast<unsigned char *>(buffer.data()), &size);
    std::u16string text = api.fromAnsi(buffer);
    // A text stored with its terminator, or with a 0 inside, ends at the first 0.
    const std::size_t end = text.find(u'\0');
    if (end != std::u16string::npos)
        text.resize(end);
    return text;
}

RegistryValue readBytes(RegistryApi &api, KeyHandle key, const std::string &valueName)
{
    std::uint32_t size = 0;
    if (!sizeOfValue(api, key, valueName, RegBinary, size))
        return {};
    // A value of no bytes gives an empty array; the query then has no buffer to fill.
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t type = 0;
    api.queryValue(key, valueName, &type, bytes.empty() ? nullptr : bytes.data(), &size);
    return bytes;
}

RegistryValue readInteger(RegistryApi &api, KeyHandle key, const std::string &valueName)
{
    std::uint32_t type = 0;
    std::uint32_t size = sizeof(std::int32_t);
    unsigned char data[sizeof(std::int32_t)] = {};
    if (api.queryValue(key, valueName, &type, data, &size) != Success || type != RegDword)
        return {};
    std::int32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

} // namespace

std::u16string_view trimBlanks(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

std::uint32_t GetRootKey(std::u16string_view name)
{
    const std::u16string upper = toUpperAscii(name.substr(0, name.find(u'\\')));
    const std::u16string_view root = trimBlanks(upper);
    for (const RootName &entry : kRootNames)
        if (entry.name == root)
            return entry.handle;
    return 0;
}

PathParts SplitPath(std::u16string_view path)
{
    PathParts parts;
    path = trimBlanks(path);
    if (path.empty())
        return parts;
    parts.root = GetRootKey(path);
    const std::size_t firstBackslash = path.find(u'\\');
    if (firstBackslash == std::u16string_view::npos)
        return parts;
    const std::u16string_view rest = path.substr(firstBackslash + 1);
    const std::size_t lastBackslash = rest.rfind(u'\\');
    if (lastBackslash == std::u16string_view::npos) {
        parts.subKey = rest;
    } else {
        parts.subKey = rest.substr(0, lastBackslash);
        parts.valueName = rest.substr(lastBackslash + 1);
    }
    return parts;
}

std::int32_t GetValueType(RegistryApi &api, std::uint32_t root, const std::string &subKey, const std::string &valueName)
{
    // The result codes of the open and the query are not needed: a failed query leaves type 0,
    // whose text branch then fails on its own query.
    KeyHandle key = 0;
    api.openKey(root, subKey, &key);
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    api.queryValue(key, valueName, &type, nullptr, &size);
    if (api.closeKey(key) != Success)
        return -1;
    return std::int32_t(type);
}

RegistryValue Registry(std::u16string_view path, RegistryApi &api)
{
    path = trimBlanks(path);
    if (path.empty())
        return {};
    const PathParts parts = SplitPath(path);
    const std::string subKey = api.toAnsi(parts.subKey);
    const std::string valueName = api.toAnsi(parts.valueName);

    KeyHandle key = 0;
    if (api.openKey(parts.root, subKey, &key) != Success)
        return {};
    RegistryValue value;
    switch (GetValueType(api, parts.root, subKey, valueName)) {
    case RegNone:
    case RegSz:
        value = readText(api, key, valueName);
        break;
    case RegBinary:
        value = readBytes(api, key, valueName);
        break;
    case RegDword:
        value = readInteger(api, key, valueName);
        break;
    default:
        break;
    }
    api.closeKey(key);
    return value;
}

RegistryValue Registry(std::u16string_view path) { return Registry(path, *platformRegistry()); }

} // namespace registry
