// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "windowsregistry.h"

#include "registry_internal.h"

#include <windows.h>

namespace registry
{
namespace
{

// The predefined keys are 32-bit values that the API sign-extends to a pointer (HKEY_CLASSES_ROOT
// is (HKEY)(ULONG_PTR)(LONG)0x80000000).
HKEY toHkey(KeyHandle handle) { return reinterpret_cast<HKEY>(handle); }

KeyHandle rootHandle(std::uint32_t root) { return KeyHandle(ULONG_PTR(LONG(root))); }

} // namespace

long WindowsRegistry::openKey(std::uint32_t root, const std::string &subKey, KeyHandle *key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyA(toHkey(rootHandle(root)), subKey.c_str(), &opened);
    if (result == ERROR_SUCCESS)
        *key = reinterpret_cast<KeyHandle>(opened);
    return result;
}

long WindowsRegistry::queryValue(KeyHandle key, const std::string &valueName, std::uint32_t *type, unsigned char *data, std::uint32_t *size)
{
    DWORD valueType = type ? *type : 0;
    DWORD dataSize = size ? *size : 0;
    const LONG result = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, type ? &valueType : nullptr, data, size ? &dataSize : nullptr);
    if (type)
        *type = valueType;
    if (size)
        *size = dataSize;
    return result;
}

long WindowsRegistry::closeKey(KeyHandle key) { return RegCloseKey(toHkey(key)); }

std::string WindowsRegistry::toAnsi(std::u16string_view text) const
{
    if (text.empty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.data());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::u16string WindowsRegistry::fromAnsi(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::u16string text(std::size_t(length > 0 ? length : 0), u'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t *>(text.data()), length);
    return text;
}

std::unique_ptr<RegistryApi> platformRegistry() { return std::make_unique<WindowsRegistry>(); }

} // namespace registry
