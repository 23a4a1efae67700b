// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "countries.h"

#include <algorithm>

namespace iban
{

const Country *findCountry(std::string_view code)
{
    if (code.size() != 2)
        return nullptr;
    // Two characters compared as they are: a comparison of views called the library for each step
    // of the search (most of the cost of reading an IBAN).
    const auto before
        = [](const Country &country, std::string_view key) { return country.code[0] != key[0] ? country.code[0] < key[0] : country.code[1] < key[1]; };
    const auto found = std::lower_bound(allCountries.begin(), allCountries.end(), code, before);
    if (found == allCountries.end() || found->code != code)
        return nullptr;
    return &*found;
}

std::size_t firstMisfit(const Country &country, std::string_view bban)
{
    const std::size_t length = std::min(bban.size(), country.bbanClasses.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char c = bban[i];
        const bool digit = c >= '0' && c <= '9';
        const bool capital = c >= 'A' && c <= 'Z';
        const char kind = country.bbanClasses[i];
        if (kind == 'n' ? !digit : kind == 'a' ? !capital : !digit && !capital)
            return i;
    }
    return length;
}

bool matchesBban(const Country &country, std::string_view bban)
{
    return bban.size() == country.bbanClasses.size() && firstMisfit(country, bban) == bban.size();
}

} // namespace iban
