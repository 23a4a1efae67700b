// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "registryapi.h"

namespace registry
{

// The Windows registry through advapi32's ANSI functions; texts in the system's ANSI code page.
class WindowsRegistry : public RegistryApi
{
public:
    long openKey(std::uint32_t root, const std::string &subKey, KeyHandle *key) override;
    long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t *type, unsigned char *data, std::uint32_t *size) override;
    long closeKey(KeyHandle key) override;
    std::string toAnsi(std::u16string_view text) const override;
    std::u16string fromAnsi(std::string_view bytes) const override;
};

} // namespace registry
