// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "countries.h"

#include <algorithm>
#include <cstdint>

namespace iban
{

// The generated place of each country by its code (see generate_countries.cmake): a search of the
// table for every given IBAN would cost checking a file of IBANs its rate beside converting accounts.
extern const std::span<const std::uint8_t, 26 * 26> countryPlaceByCode;

const Country *findCountry(std::string_view code)
{
    if (code.size() != 2)
        return nullptr;
    const unsigned first = unsigned(code[0]) - 'A', second = unsigned(code[1]) - 'A';
    if (first >= 26 || second >= 26)
        return nullptr;
    const unsigned place = countryPlaceByCode[first * 26 + second];
    return place == 0 ? nullptr : &allCountries[place - 1];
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
