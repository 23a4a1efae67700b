// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "localeregistry.h"

namespace registry
{
namespace
{

constexpr std::uint32_t kCurrentUser = 0x80000001;

// The value of the first of "names" that is set and not empty, as the C library chooses the locale.
std::string_view firstSet(const std::function<const char *(const char *)> &environment, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const char *value = environment(name);
        if (value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string localeNameOf(std::string_view posixLocale)
{
    // language[_territory][.codeset][@modifier]: the registry names only language and territory.
    std::string name(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    if (name == "C" || name == "POSIX")
        return {};
    for (char &c : name)
        if (c == '_')
            c = '-';
    return name;
}

std::string acceptLanguageOf(std::string_view languages)
{
    std::string list;
    while (!languages.empty()) {
        const std::size_t colon = languages.find(':');
        const std::string name = localeNameOf(languages.substr(0, colon));
        if (!name.empty())
            list += (list.empty() ? "" : ",") + name;
        languages = colon == std::string_view::npos ? std::string_view() : languages.substr(colon + 1);
    }
    return list;
}

MemoryRegistry languageRegistry(const std::function<const char *(const char *)> &environment)
{
    MemoryRegistry registry;
    // As the C library chooses the language of messages: the LANGUAGE list first, unless the
    // locale is the C locale (named "C" or "POSIX", or none set); then the locale itself.
    const std::string_view locale = firstSet(environment, { "LC_ALL", "LC_MESSAGES", "LANG" });
    const bool cLocale = locale.empty() || locale == "C" || locale == "POSIX";
    const std::string languages = cLocale ? std::string() : acceptLanguageOf(firstSet(environment, { "LANGUAGE" }));
    const std::string name = languages.empty() ? localeNameOf(locale) : languages.substr(0, languages.find(','));
    if (!name.empty())
        registry.setText(kCurrentUser, "Control Panel\\International", "LocaleName", registry.fromAnsi(name));
    if (!languages.empty())
        registry.setText(kCurrentUser, "Software\\Microsoft\\Internet Explorer\\International", "AcceptLanguage", registry.fromAnsi(languages));
    return registry;
}

} // namespace registry
