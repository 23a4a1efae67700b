// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "countries.h"

#include <algorithm>

namespace iban
{

const Country *findCountry(std::string_view code)
{
    const auto found
        = std::lower_bound(allCountries.begin(), allCountries.end(), code, [](const Country &country, std::string_view key) { return country.code < key; });
    if (found == allCountries.end() || found->code != code)
        return nullptr;
    return &*found;
}

bool matchesBban(const Country &country, std::string_view bban)
{
    if (bban.size() != country.bbanClasses.size())
        return false;
    for (std::size_t i = 0; i < bban.size(); ++i) {
        const char c = bban[i];
        const bool digit = c >= '0' && c <= '9';
        const bool capital = c >= 'A' && c <= 'Z';
        switch (country.bbanClasses[i]) {
        case 'n':
            if (!digit)
                return false;
            break;
        case 'a':
            if (!capital)
                return false;
            break;
        default: // 'c'
            if (!digit && !capital)
                return false;
        }
    }
    return true;
}

} // namespace iban
