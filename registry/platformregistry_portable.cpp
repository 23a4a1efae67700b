// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "localeregistry.h"
#include "registry_internal.h"

#include <cstdlib>

namespace registry
{

// Built anew for every read, from the environment as it stands.
std::unique_ptr<RegistryApi> platformRegistry()
{
    return std::make_unique<MemoryRegistry>(languageRegistry([](const char *name) -> const char * { return std::getenv(name); }));
}

} // namespace registry
