// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "countries.h"

#include "asciitext.h"

#include <algorithm>

namespace iban
{

namespace
{

// A two-letter code as a number that sorts as the code does, compared without a call to memcmp:
// every given IBAN looks up its country.
unsigned key(std::string_view code) { return unsigned(static_cast<unsigned char>(code[0])) << 8 | static_cast<unsigned char>(code[1]); }

} // namespace

const Country *findCountry(std::string_view code)
{
    if (code.size() != 2)
        return nullptr;
    const unsigned wanted = key(code);
    const auto found = std::lower_bound(allCountries.begin(), allCountries.end(), wanted, [](const Country &c, unsigned k) { return key(c.code) < k; });
    return found != allCountries.end() && key(found->code) == wanted ? &*found : nullptr;
}

const Territory *findTerritory(std::string_view code)
{
    const auto found = std::find_if(allTerritories.begin(), allTerritories.end(), [code](const Territory &t) { return t.code == code; });
    return found == allTerritories.end() ? nullptr : &*found;
}

std::size_t firstMisfit(const Country &country, std::string_view bban)
{
    const std::size_t length = std::min(bban.size(), country.bbanClasses.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char c = bban[i];
        const bool digit = text::isDigit(c);
        const bool capital = text::isCapital(c);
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
