// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "national.h"
#include "reader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using iban::NationalCheck;

NationalCheck nationalOf(std::string_view ibanText)
{
    const iban::GivenIban given = iban::readIban(ibanText);
    EXPECT_TRUE(given.valid()) << ibanText; // the IBAN's own check digits are right in every case
    return given.valid() ? iban::checkNational(*given.country, given.bban()) : NationalCheck::None;
}

TEST(NationalCheck, EveryRegistryExamplePasses)
{
    // No real IBAN may be flagged: the registry's example of each of its countries passes, or the
    // country has no national check.
    int checked = 0;
    for (const iban::Country &country : iban::allCountries) {
        const NationalCheck verdict = nationalOf(country.example);
        EXPECT_NE(verdict, NationalCheck::Failed) << country.example;
        EXPECT_EQ(verdict == NationalCheck::Passed, !iban::nationalCheckName(country.code).empty()) << country.example;
        checked += verdict == NationalCheck::Passed;
    }
    EXPECT_EQ(checked, 19);
}

TEST(NationalCheck, PublishedNumbersPassAndOneChangedDigitFails)
{
    // Valid: numbers that banks and national standards publish as examples.
    for (const char *valid : { "BE71096123456769", "ES7620770024003102575766", "ES0700120345030000067890", "FR7630006000011234567890189",
             "FR7630001007941234567890185", "MC1112739000700011111000H79", "NO8330001234567", "PL10105000997603123456789123", "PL27114020040000300201355387",
             "HR1723600001101234565", "CZ5508000000001234567899", "SK8975000000000012345671", "SI56191000000123438", "EE471000001020145685",
             "HU93116000060000000012345676", "ME25505000012345678951", "BA391990440001200279", "PT50002700000001234567833",
             "NO0500001234566" /* a Norwegian 0000 account: Luhn's check, which MOD 11 would fail */ }) {
        EXPECT_EQ(nationalOf(valid), NationalCheck::Passed) << valid;
    }
    // The registry's examples with one digit of the account part changed and the IBAN's own check
    // digits made right again: only the national check can see the change.
    for (const char *changed : { "BA871290079401038494", "BE19539007557034", "CZ1608000000192000155399", "EE862200221020155685", "ES4221000418450200061332",
             "FR6220041010050500013M12606", "HR6010010051863010160", "HU90117730161111101800010000", "IT11X0542811101000000133456",
             "MC0911222000010123456799030", "ME73505000012345688951", "MK55250120000068984", "NO4486011127947", "PL30109110140000071219812874",
             "PT06000201231234567800154", "RS83260005601001621379", "SI07263300012049086", "SK7912000000198742647541", "SM37U0322509800000000280100",
             "NO6800001235566",
             // A widely copied Italian example whose CIN does not fit its account (the right one is X).
             "IT40S0542811101000000123456" }) {
        EXPECT_EQ(nationalOf(changed), NationalCheck::Failed) << changed;
    }
    EXPECT_EQ(iban::nationalCheckName("FR"), "cl\u00e9 RIB");
    EXPECT_EQ(iban::nationalCheckName("DE"), "");
}

} // namespace
