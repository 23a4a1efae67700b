// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

// The IBAN of a German account (ISO 13616, check digits by ISO 7064 MOD 97-10).
//
// The bank code is padded on the left with "0" to 8 characters and the account number to 10
// (a longer text keeps its last 8 or 10). Those two fields, followed by the country code and
// "00", are read as one decimal number: a digit counts as itself, a capital letter A-Z as the
// two digits 10-35, and every other character (small letters, blanks, anything outside ASCII)
// is skipped in the number but kept, unchanged, in both forms of the result. The check digits
// are 98 minus the number's remainder modulo 97. The paper form puts a blank after every fourth
// character of the electronic form; a blank due inside a surrogate pair follows the pair. Nothing
// is validated: every input gives a result, whatever its length.
namespace iban
{

template <typename Char> struct BasicIban {
    std::basic_string<Char> electronic; // country code, check digits, bank code, account number, unbroken
    std::basic_string<Char> paper; // the electronic form with a blank after every fourth character
};
using Iban = BasicIban<char16_t>; // of any text, as the window's boxes hold it
using AsciiIban = BasicIban<char>; // of ASCII text, for callers that work in bytes

// Writes both forms of the IBAN of "bankCode", "accountNumber" and "countryCode" into "result",
// reusing its buffers: once they have grown to the size of an IBAN, nothing is allocated.
void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result);

// Writes the electronic form of the IBAN of "bankCode", "accountNumber" and "countryCode" into
// "electronic", reusing its buffer, for a caller without use for the paper form.
void computeElectronicInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic);

// Returns both forms of the IBAN of "bankCode", "accountNumber" and "countryCode".
Iban compute(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode);

// The same computation on ASCII text ("bankCode", "accountNumber", "countryCode"), into "result"
// or "electronic": the command line's bank codes and account numbers are bytes, which need not be
// widened to UTF-16 and back for every row of a file.
void computeInto(std::string_view bankCode, std::string_view accountNumber, std::string_view countryCode, AsciiIban &result);
void computeElectronicInto(std::string_view bankCode, std::string_view accountNumber, std::string_view countryCode, std::string &electronic);

// Both forms of an IBAN of 22 characters: a country code, two check digits, 8 and 10 characters.
struct Iban22 {
    std::array<char, 22> electronic {};
    std::array<char, 27> paper {}; // groups of four separated by a blank; zeros when not asked for
};

// Returns the IBAN of the country code "countryCode" (two capital letters), the first part
// "bankCode" (8 characters) and the second part "accountNumber" (up to 10, padded with "0"), all
// digits or capital letters; "withPaper" false leaves the paper form out, for a caller without use
// for it.
Iban22 compute22(std::string_view countryCode, std::string_view bankCode, std::string_view accountNumber, bool withPaper = true);

// Returns the remainder modulo 97 of the number that the IBAN "electronic" (electronic form) stands
// for once its first four characters are moved to its end, read as above: 1 when its check digits
// are right (ISO 7064 MOD 97-10).
unsigned checkRemainder(std::string_view electronic);

// Returns the paper form of the IBAN "electronic" of any length: groups of four separated by a blank.
std::string paperForm(std::string_view electronic);

} // namespace iban
