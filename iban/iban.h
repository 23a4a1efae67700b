// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The IBAN of a German account (ISO 13616, check digits by ISO 7064 MOD 97-10).
//
// The bank code is padded on the left with "0" to 8 characters and the account number to 10
// (a longer text keeps its last 8 or 10). Those two fields, followed by the country code and
// "00", are read as one decimal number: a digit counts as itself, a capital letter A-Z as the
// two digits 10-35, and every other character (small letters, blanks, anything outside ASCII)
// is skipped in the number but kept, unchanged, in both forms of the result. The check digits
// are 98 minus the number's remainder modulo 97. Nothing is validated: every input gives a
// result, whatever its length.
namespace iban
{

struct Iban {
    std::u16string electronic; // country code, check digits, bank code, account number, unbroken
    std::u16string paper; // the electronic form with a blank after every fourth character
};

// Computes both forms of the IBAN from "bankCode", "accountNumber" and "countryCode".
Iban compute(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode);

// Writes both forms into "result", reusing its buffers: once they have grown to the size of an
// IBAN, a computation allocates no memory.
void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result);

// Returns the electronic form alone: "countryCode", the two check digits, "bankCode" padded to 8
// characters and "accountNumber" padded to 10.
std::u16string electronicForm(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode);

// Returns the text whose digits make the number: "bankCode" padded to 8 characters, "accountNumber"
// padded to 10, then "countryCode", joined without separators.
std::u16string sourceText(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode);

// Returns "electronic" with one blank after every fourth character (a trailing one included when
// the length is a multiple of four). A blank never splits a surrogate pair: it follows the pair.
std::u16string paperForm(std::u16string_view electronic);

// Returns the digits that the characters of "source" stand for, followed by "00".
// The computation never builds this text; it is there to show and test the conversion.
std::string digitString(std::u16string_view source);

// Returns the exact remainder modulo 97 (0 to 96) of the number that "source" stands for,
// followed by "00", for a text of any length.
int remainder97(std::u16string_view source);

} // namespace iban
