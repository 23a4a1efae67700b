// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The language code from any contents of its three registry values, and the stand-in's locale
// mapping from any environment texts.
#include "fuzz_input.h"
#include "lngcode.h"
#include "localeregistry.h"
#include "memoryregistry.h"
#include "recordingregistry.h"

#include <map>

namespace
{

constexpr std::uint32_t kCurrentUser = 0x80000001;
constexpr std::uint32_t kUsers = 0x80000003;

void fromRegistryContents(FuzzInput &input)
{
    struct Place {
        std::uint32_t root;
        const char *key;
        const char *name;
    };
    const Place places[] = {
        { kCurrentUser, "Control Panel\\International", "LocaleName" },
        { kUsers, ".DEFAULT\\Control Panel\\International", "LocaleName" },
        { kCurrentUser, "Software\\Microsoft\\Internet Explorer\\International", "AcceptLanguage" },
    };
    registry::MemoryRegistry memory;
    for (const Place &place : places) {
        const std::uint8_t presence = input.byte();
        if (presence % 3 == 0)
            continue; // missing value
        memory.setValue(place.root, place.key, place.name, input.byte() % 8, input.bytes(input.byte() % 40));
    }
    RecordingRegistry recording(memory);
    const std::u16string code = registry::LngCode(recording);
    FUZZ_CHECK(recording.openKeys.empty());

    // The first of the three that gives a text wins; it is returned as read.
    std::u16string expected;
    for (const Place &place : places) {
        const std::string path = std::string(place.root == kUsers ? "HKEY_USERS\\" : "HKCU\\") + place.key + "\\" + place.name;
        expected = registry::ValueText(registry::Registry(std::u16string(path.begin(), path.end()), memory));
        if (!expected.empty())
            break;
    }
    FUZZ_CHECK(code == expected);
}

void fromEnvironment(FuzzInput &input)
{
    // Environment variables are C strings: no 0 inside.
    std::map<std::string, std::string> environment;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE" }) {
        if (input.byte() % 2 == 0)
            continue; // not set
        std::string value = input.text8(input.byte() % 24);
        std::erase(value, '\0');
        environment[name] = value;
    }
    registry::MemoryRegistry memory = registry::languageRegistry([&environment](const char *name) -> const char * {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
    const std::u16string code = registry::LngCode(memory);
    FUZZ_CHECK(memory.openKeyCount() == 0);

    std::string localeValue;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const auto found = environment.find(name);
        if (found != environment.end() && !found->second.empty()) {
            localeValue = found->second;
            break;
        }
    }
    const std::string locale = registry::localeNameOf(localeValue);
    // The first language of the LANGUAGE list, unless the locale is the C locale; then the locale.
    const bool cLocale = localeValue.empty() || localeValue == "C" || localeValue == "POSIX";
    const auto language = environment.find("LANGUAGE");
    std::string first;
    std::string_view rest = cLocale || language == environment.end() ? std::string_view() : std::string_view(language->second);
    while (first.empty() && !rest.empty()) {
        const std::size_t colon = rest.find(':');
        first = registry::localeNameOf(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    const std::string expected = first.empty() ? locale : first;
    // The stand-in's code page is ISO 8859-1: every byte comes back as the character of its value.
    std::u16string expected16;
    for (const char c : expected)
        expected16 += char16_t(static_cast<unsigned char>(c));
    FUZZ_CHECK(code == expected16);
    FUZZ_CHECK(locale.find('_') == std::string::npos && locale.find('.') == std::string::npos && locale.find('@') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.byte() % 2 == 0)
        fromRegistryContents(input);
    else
        fromEnvironment(input);
    return 0;
}
