// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "localeregistry.h"

#include <vector>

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

// The entries of the colon-separated LANGUAGE list "languages" that name a language, in the
// registry's form.
std::vector<std::string> languageNamesOf(std::string_view languages)
{
    std::vector<std::string> names;
    while (!languages.empty()) {
        const std::size_t colon = languages.find(':');
        std::string name = localeNameOf(languages.substr(0, colon));
        if (!name.empty())
            names.push_back(std::move(name));
        languages = colon == std::string_view::npos ? std::string_view() : languages.substr(colon + 1);
    }
    return names;
}

// The registry's form of a list of languages: "names" joined by commas.
std::string joined(const std::vector<std::string> &names)
{
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "" : ",") + name;
    return list;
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

std::string acceptLanguageOf(std::string_view languages) { return joined(languageNamesOf(languages)); }

MemoryRegistry languageRegistry(const std::function<const char *(const char *)> &environment)
{
    MemoryRegistry registry;
    // As the C library chooses the language of messages: the LANGUAGE list first, unless the
    // locale is the C locale (named "C" or "POSIX", or none set); then the locale itself.
    const std::string_view locale = firstSet(environment, { "LC_ALL", "LC_MESSAGES", "LANG" });
    const bool cLocale = locale.empty() || locale == "C" || locale == "POSIX";
    const std::string_view languages = cLocale ? std::string_view() : firstSet(environment, { "LANGUAGE" });
    const std::vector<std::string> names = languageNamesOf(languages);
    const std::string name = names.empty() ? localeNameOf(locale) : names.front();
    if (!name.empty())
        registry.setText(kCurrentUser, "Control Panel\\International", "LocaleName", registry.fromAnsi(name));
    if (!names.empty())
        registry.setText(kCurrentUser, "Software\\Microsoft\\Internet Explorer\\International", "AcceptLanguage", registry.fromAnsi(joined(names)));
    return registry;
}

} // namespace registry
