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
// are 98 minus the number's remainder modulo 97. The paper form puts a blank after every fourth
// character of the electronic form; a blank due inside a surrogate pair follows the pair. Nothing
// is validated: every input gives a result, whatever its length.
namespace iban
{

struct Iban {
    std::u16string electronic; // country code, check digits, bank code, account number, unbroken
    std::u16string paper; // the electronic form with a blank after every fourth character
};

// Writes both forms of the IBAN of "bankCode", "accountNumber" and "countryCode" into "result",
// reusing its buffers: once they have grown to the size of an IBAN, nothing is allocated.
void computeInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, Iban &result);

// Writes the electronic form of the IBAN of "bankCode", "accountNumber" and "countryCode" into
// "electronic", reusing its buffer, for a caller without use for the paper form.
void computeElectronicInto(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode, std::u16string &electronic);

// Returns both forms of the IBAN of "bankCode", "accountNumber" and "countryCode".
Iban compute(std::u16string_view bankCode, std::u16string_view accountNumber, std::u16string_view countryCode);

} // namespace iban
