// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// The IBAN formats of the countries that use IBANs, from SWIFT's IBAN registry (data/iban-countries.tsv,
// generated into the program at build time): the country's names, the length of its IBANs and the
// format of the account part (the BBAN, the characters after the country code and check digits).
// The format is written in SWIFT's notation ("4!a6!n8!n": 4 capital letters, then 6 and 8 digits;
// "c" is a capital letter or a digit) and, for the check, as one class letter per character.
namespace iban
{

struct Country {
    std::string_view code; // two capital letters, "DE"
    std::string_view nameEnglish; // UTF-8
    std::string_view nameGerman; // UTF-8
    std::string_view fromEnglish; // "from Switzerland", "from the Netherlands"
    std::string_view fromGerman; // "aus der Schweiz", "aus den Niederlanden"
    int length; // of the whole IBAN, in characters
    std::string_view bbanFormat; // SWIFT's notation, "8!n10!n"
    std::string_view bbanClasses; // one of 'n' (digit), 'a' (capital letter), 'c' (either) per BBAN character
    bool sepa; // whether the country takes part in SEPA
    std::string_view example; // the registry's example IBAN
};

// A territory whose accounts have the IBANs of another country (Guadeloupe's those of France): the
// registry lists it in that country's entry, and its code is no IBAN country code.
struct Territory {
    std::string_view code;
    std::string_view nameEnglish;
    std::string_view nameGerman;
    std::string_view inEnglish; // "in Guadeloupe", "on the Isle of Man"
    std::string_view inGerman; // "in Guadeloupe", "auf der Isle of Man"
    std::string_view country; // the code of the country whose IBANs its accounts have
};

// Every country of the table, sorted by code.
extern const std::span<const Country> allCountries;

// Every territory of the table, sorted by code.
extern const std::span<const Territory> allTerritories;

// Returns the territory whose code is "code", or nullptr when there is none.
const Territory *findTerritory(std::string_view code);

// Returns the country whose code is "code" (two capital letters), or nullptr when the table has none.
const Country *findCountry(std::string_view code);

// Returns the place (0 for the first) of the first character of "bban" that the format of
// "country" does not allow there, or the length of the shorter of the two when all fit.
std::size_t firstMisfit(const Country &country, std::string_view bban);

// Whether "bban", the characters of an IBAN after its country code and check digits, has the length
// and the format that "country" prescribes.
bool matchesBban(const Country &country, std::string_view bban);

} // namespace iban
