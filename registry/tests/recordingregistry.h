// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "registryapi.h"

#include <set>
#include <string>
#include <vector>

// Passes the three operations on to another registry and records them: the call sequence, and
// which of the keys it opened are still open. Can refuse one close, to show what the reader does then.
class RecordingRegistry : public registry::RegistryApi
{
public:
    explicit RecordingRegistry(registry::RegistryApi &inner)
        : m_inner(inner)
    {
    }

    std::vector<std::string> calls;
    std::set<registry::KeyHandle> openKeys;
    std::vector<std::string> openedSubKeys;
    int refuseCloseNumber = 0; // the n-th close (from 1) is refused; 0 refuses none

    long openKey(std::uint32_t root, const std::string &subKey, registry::KeyHandle *key) override
    {
        calls.push_back("open");
        openedSubKeys.push_back(subKey);
        const long result = m_inner.openKey(root, subKey, key);
        if (result == registry::Success)
            openKeys.insert(*key);
        return result;
    }
    long queryValue(registry::KeyHandle key, const std::string &valueName, std::uint32_t *type, unsigned char *data, std::uint32_t *size) override
    {
        calls.push_back(data ? "query data" : "query size");
        return m_inner.queryValue(key, valueName, type, data, size);
    }
    long closeKey(registry::KeyHandle key) override
    {
        calls.push_back("close");
        if (++m_closes == refuseCloseNumber)
            return registry::InvalidHandle;
        const long result = m_inner.closeKey(key);
        if (result == registry::Success)
            openKeys.erase(key);
        lastClosed = key;
        return result;
    }
    std::string toAnsi(std::u16string_view text) const override { return m_inner.toAnsi(text); }
    std::u16string fromAnsi(std::string_view bytes) const override { return m_inner.fromAnsi(bytes); }

    registry::KeyHandle lastClosed = 0;

private:
    registry::RegistryApi &m_inner;
    int m_closes = 0;
};
