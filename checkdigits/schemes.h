// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "checkdigits.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// Internal: the account number as the methods read it, and the general schemes they are built
// from. May change whenever a method needs it.
namespace checkdigits
{

// An account number in its padded ten-digit form. Positions count from 1 at the left, as the
// Bundesbank numbers them: p(1) is the leftmost digit, p(10) the rightmost.
struct Account {
    std::array<std::uint8_t, 10> digits {};
    std::string_view bankCode; // read only by the methods that rebuild a savings-bank number

    // The value and the length are computed when asked, as the common methods never ask, or only
    // when a number fails.

    // Returns the numeric value, at least 1.
    std::uint64_t number() const
    {
        std::uint64_t value = 0;
        for (const std::uint8_t digit : digits)
            value = value * 10 + digit;
        return value;
    }

    // Returns the count of significant digits: 10 minus the leading zeros.
    int length() const
    {
        int leadingZeros = 0;
        while (leadingZeros < 10 && digits[leadingZeros] == 0)
            ++leadingZeros;
        return 10 - leadingZeros;
    }

    // Returns the digit at "position" (1 to 10).
    int p(int position) const { return digits[position - 1]; }

    // Returns the digits at "position" and the one after it as a number from 0 to 99.
    int pair(int position) const { return 10 * p(position) + p(position + 1); }

    // Returns the digit of the bank code at "position" (1 to 8); only valid when bankCodeReadable().
    int b(int position) const { return bankCode[position - 1] - '0'; }

    // Tells whether the bank code is 8 decimal digits.
    bool bankCodeReadable() const;

    // Tells whether the number lies in "first" to "last", both included.
    bool within(std::uint64_t first, std::uint64_t last) const { return number() >= first && number() <= last; }
};

// Reads "accountNumber" (1 to 10 digits, not all zero) and "bankCode" into "account"; returns false,
// leaving "account" undefined, for any other account number.
bool readAccount(std::string_view accountNumber, std::string_view bankCode, Account &account);

// Returns "account" moved "places" digits to the left with zeros appended, which restores a left-off
// sub-account number. Only used where the first "places" digits are zero.
Account shifted(const Account &account, int places);

// A weight for each of the positions p1 to p10: kUnused leaves the position out, kCheck marks the
// check digit that the computed one is compared with.
using Row = std::array<std::int8_t, 10>;
inline constexpr std::int8_t kUnused = 0;
inline constexpr std::int8_t kCheck = -1;

// How a product of weight and digit enters the sum.
enum class Comb : std::uint8_t {
    Plain, // the product itself
    CrossSum, // the sum of its decimal digits (16 gives 7)
    LastDigit, // its units digit only (16 gives 6)
};

// How the sum S becomes the expected check digit; some rules leave no valid check digit for
// certain sums, and the number then fails. The methods that use the rarer rules are named.
enum class Rule : std::uint8_t {
    Mod10, // 10 minus the units digit of S, 0 instead of 10
    Mod10Plus7, // as Mod10 on S + 7 (E0)
    Mod11, // r = S mod 11: r = 0 or 1 gives 0, otherwise 11 - r
    Mod11NoOne, // as Mod11, but r = 1 leaves no check digit
    Mod11NoZeroOne, // r = 0 or 1 leaves no check digit, otherwise 11 - r (54)
    Mod11OneIsNine, // as Mod11, but r = 1 gives 9 (11)
    Mod11OneIsOne, // r = 0 gives 0, r = 1 gives 1, otherwise 11 - r (71)
    Mod11ZeroIsOne, // r = 0 gives 1, r = 1 gives 0, otherwise 11 - r (66)
    Mod11LessOne, // r = (S - 1) mod 11, then 10 - r, 0 instead of 10; S = 0 leaves none (17, C1)
    Mod7, // r = S mod 7: 0 gives 0, otherwise 7 - r
    Mod9, // r = S mod 9: 0 gives 0, otherwise 9 - r (90)
    Remainder11, // S mod 11 itself; 10 leaves none
    Remainder10, // S mod 10 itself (D7)
    DigitRoot, // S's digits added up until one is left, d, then 10 - d, 0 instead of 10 (21)
};

// The weighted-sum scheme: "row" weights the digits, "comb" adds the products, "rule" gives the digit.
// The row is taken apart when the scheme is made, for the table by the compiler: the weights with the
// check digit's left out, and the check digit's position, so that no check has to search for it.
struct Weighted {
    // Makes the scheme of "row" (one kCheck; none in a row that is only summed), "comb" and "rule".
    constexpr Weighted(const Row &row, Comb comb = Comb::Plain, Rule rule = Rule::Mod10)
        : comb(comb)
        , rule(rule)
    {
        for (int i = 0; i < 10; ++i) {
            // The sums look their products up in a table for weights 0 to 10 (a row made by the
            // compiler that breaks this does not compile).
            if (row[i] < kCheck || row[i] > 10)
                throw std::invalid_argument("a weight must be 0 to 10");
            weights[i] = row[i] == kCheck ? 0 : row[i];
            if (row[i] == kCheck)
                checkPosition = checkPosition == 0 ? std::int8_t(i + 1) : std::int8_t(-1);
        }
    }

    Row weights {}; // kUnused at the check digit
    Comb comb;
    Rule rule;
    std::int8_t checkPosition = 0; // 1 to 10; 0 when the row marks no check digit, -1 when it marks several
};

// Returns the sum over the digits of "account" weighted by "weighted" (its rule is not read), each
// product added as its comb says.
int weightedSum(const Account &account, const Weighted &weighted);

// Returns the check digit that "rule" gives for the sum "sum", or -1 when it gives none.
int expectedDigit(Rule rule, int sum);

// Returns Valid when "computed" (-1 for none) is the digit at "position" of "account", otherwise Invalid.
Result compare(const Account &account, int position, int computed);

// Checks "account" by the weighted sum "weighted".
Result checkWeighted(const Account &account, const Weighted &weighted);

// Checks "account" by the iterated transformation table: the digits p1 to p9 are replaced by
// values of four cycling table rows and added, then Mod10 against p10.
Result checkTransformed(const Account &account);

// Checks "account" by the constant-prefix scheme: the digits of "constant" followed by as many of
// the digits up to p9 as make fifteen, weighted 2, 1, 2, ... from the right, cross sums, Mod10 against p10.
Result checkConstantPrefix(const Account &account, std::string_view constant);

// Up to twelve digits of an account number rebuilt in the savings banks' former layout.
struct EserNumber {
    std::array<std::uint8_t, 12> digits {};
    int count = 0;

    // Appends the digit "digit".
    void append(int digit) { digits[count++] = std::uint8_t(digit); }

    // Appends the digits of "account" from "first" to "last" without their leading zeros.
    void appendSignificant(const Account &account, int first, int last);
};

// Checks "eser", whose sixth digit is the check digit: the digits weighted 2, 4, 8, 5, 10, 9, 7, 3,
// 6, 1, 2, 4 from the right, and the check digit the one that brings the sum to 10 modulo 11.
Result checkEser(const EserNumber &eser);

// Returns the digit "digit" weighted by "weight" as two methods (24, B9) add it: (digit × weight + weight) mod 11.
inline int plusWeightMod11(int digit, int weight) { return (digit * weight + weight) % 11; }

} // namespace checkdigits
