// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "origins.h"

#include "bankdata.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(Origins, FindsThePairThatTheRulesTurnIntoTheGivenOne)
{
    struct Row {
        const char *bankCode, *accountNumber; // as in the IBAN
        const char *origin; // "bank code / account number", or "" when none leads there
    };
    const Row rows[] = {
        { "37040044", "0532013000", "37040044 / 0532013000" }, // kept by its rule
        { "23040022", "0010441400", "23040022 / 0010441400" }, // 0005: eight digits are kept
        { "23070700", "0005600200", "23070700 / 0000056002" }, // 0020: 56002 got "00"; 5600200 would get it again
        { "50050201", "0000002000", "50050222 / 0000002000" }, // 0010: 50050201's table would replace 2000
        { "23070700", "0000001800", "" }, // 0020 refuses four digits, and "18" too
        { "23040022", "0000104414", "" }, // 0005 appends "00" to six digits: the bank's IBAN holds 0010441400
        { "51020000", "0030009963", "" }, // 0008 puts 50020200 in place of 51020000
        { "62220000", "0000001234", "" }, // 0041: one account for all
    };
    const ibanrules::Origins origins(bankdata::Table::builtIn());
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.bankCode) + " / " + row.accountNumber);
        const auto origin = origins.find(row.bankCode, row.accountNumber);
        const std::string found = origin ? std::string(origin->bankCode.data(), 8) + " / " + std::string(origin->accountNumber.data(), 10) : std::string();
        EXPECT_EQ(found, row.origin);
    }
}

} // namespace
