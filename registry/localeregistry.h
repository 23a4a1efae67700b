// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "memoryregistry.h"

#include <functional>
#include <string>
#include <string_view>

// Where there is no Windows registry, the stand-in holds what the platform records of the user's
// language, in the registry's form and in the order in which Linux programs choose the language
// of their messages: the first language of the LANGUAGE list, unless the locale is the C locale;
// else the locale from LC_ALL, else LC_MESSAGES, else LANG; as
// HKCU\Control Panel\International\LocaleName. The LANGUAGE list (where it counts) is
// HKCU\Software\Microsoft\Internet Explorer\International\AcceptLanguage. HKEY_USERS stays empty.
namespace registry
{

// Returns the registry's form of the POSIX locale "posixLocale" ("de_DE.UTF-8@euro" gives
// "de-DE"), or "" for "C", "POSIX" and an empty name.
std::string localeNameOf(std::string_view posixLocale);

// Returns the registry's form of the colon-separated LANGUAGE list "languages" ("de_DE:en" gives
// "de-DE,en"), leaving out entries that name no language.
std::string acceptLanguageOf(std::string_view languages);

// Returns the stand-in registry for the environment that "environment" reads (getenv's contract:
// null for a variable that is not set).
MemoryRegistry languageRegistry(const std::function<const char *(const char *)> &environment);

} // namespace registry
