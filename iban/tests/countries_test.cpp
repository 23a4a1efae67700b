// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "countries.h"
#include "reader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(Countries, FindsEachCountryByItsCode)
{
    struct Row {
        const char *code, *nameEnglish, *nameGerman;
        int length;
        bool sepa;
    };
    // From data/iban-countries.tsv: the first and last codes, Germany, and the shortest and longest IBANs.
    const Row rows[] = {
        { "AD", "Andorra", "Andorra", 24, true }, { "AT", "Austria", "Österreich", 20, true }, { "DE", "Germany", "Deutschland", 22, true },
        { "GB", "United Kingdom", "Vereinigtes Königreich", 22, true }, { "NO", "Norway", "Norwegen", 15, true }, { "RU", "Russia", "Russland", 33, false },
        { "YE", "Yemen", "Jemen", 30, false }, { "FK", "Falkland Islands", "Falklandinseln", 18, false }, // since 2023
        { "HN", "Honduras", "Honduras", 28, false }, // since release 99
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        const iban::Country *country = iban::findCountry(row.code);
        ASSERT_NE(country, nullptr);
        EXPECT_EQ(country->code, row.code);
        EXPECT_EQ(country->nameEnglish, row.nameEnglish);
        EXPECT_EQ(country->nameGerman, row.nameGerman);
        EXPECT_EQ(country->length, row.length);
        EXPECT_EQ(country->sepa, row.sepa);
    }
}

TEST(Countries, KnowsNoOtherCode)
{
    // Territories whose accounts have another country's IBANs are no countries of their own.
    for (const char *code : { "", "D", "de", "De", "DEU", "XX", "AA", "ZZ", "US", "AC", "AX", "GP", "YT", "BL", "IM", "JE", "GG" }) {
        SCOPED_TRACE(code);
        EXPECT_EQ(iban::findCountry(code), nullptr);
    }
}

TEST(Countries, TheTableHasAllCountriesSortedWithTheirFormatsWrittenOut)
{
    ASSERT_EQ(iban::allCountries.size(), 89U); // SWIFT's IBAN registry, release 101
    std::string previous;
    std::string twentyTwo;
    for (const iban::Country &country : iban::allCountries) {
        SCOPED_TRACE(std::string(country.code));
        EXPECT_LT(previous, country.code);
        previous = country.code;
        EXPECT_EQ(country.bbanClasses.size(), std::size_t(country.length - 4));
        EXPECT_EQ(iban::findCountry(country.code), &country);
        if (country.length == 22)
            twentyTwo += std::string(country.code) + " ";
    }
    // The countries whose IBANs have Germany's length, as data/PROVENANCE.md lists them.
    EXPECT_EQ(twentyTwo, "BG BH CR DE GB GE IE ME RS VA ");
}

TEST(Countries, EachRegistryExampleIsAValidIbanOfItsCountry)
{
    for (const iban::Country &country : iban::allCountries) {
        SCOPED_TRACE(std::string(country.example));
        const iban::GivenIban given = iban::readIban(country.example);
        EXPECT_TRUE(given.valid());
        EXPECT_EQ(given.country, &country);
    }
}

TEST(Countries, EachTerritoryNamesACountryOfTheTable)
{
    ASSERT_EQ(iban::allTerritories.size(), 16U);
    for (const iban::Territory &territory : iban::allTerritories) {
        SCOPED_TRACE(std::string(territory.code));
        EXPECT_EQ(iban::findTerritory(territory.code), &territory);
        EXPECT_NE(iban::findCountry(territory.country), nullptr);
    }
    EXPECT_EQ(iban::findTerritory("GP")->country, "FR");
    EXPECT_EQ(iban::findTerritory("IM")->country, "GB");
    EXPECT_EQ(iban::findTerritory("AX")->country, "FI");
    EXPECT_EQ(iban::findTerritory("FR"), nullptr);
}

TEST(Countries, TheAccountPartMustHaveTheCountrysFormat)
{
    struct Row {
        const char *code, *bban;
        bool matches;
    };
    const Row rows[] = {
        { "DE", "370400440532013000", true },
        { "DE", "37040044053201300", false }, // one short
        { "DE", "3704004405320130000", false }, // one long
        { "DE", "37040044053201300A", false }, // a letter where a digit belongs
        { "GB", "NWBK60161331926819", true }, // 4!a6!n8!n
        { "GB", "NW1K60161331926819", false }, // a digit where a capital belongs
        { "GB", "NWBk60161331926819", false }, // a small letter
        { "GB", "NWBKA0161331926819", false },
        { "CH", "0076201162385295M", true }, // 5!n12!c: capitals or digits after five digits
        { "CH", "00762011623852957", true },
        { "CH", "A0762011623852957", false },
        { "CH", "0076201162385295m", false },
        { "CH", "0076201162385295-", false },
        { "BR", "00360305000010009795493P1", true }, // 8!n5!n10!n1!a1!c
        { "BR", "0036030500001000979549311", false },
        { "NO", "86011117947", true },
        { "DE", "", false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.code) + " " + row.bban);
        const iban::Country *country = iban::findCountry(row.code);
        ASSERT_NE(country, nullptr);
        EXPECT_EQ(iban::matchesBban(*country, row.bban), row.matches);
    }
}

} // namespace
