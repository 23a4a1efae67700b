// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any three UTF-16 texts as bank code, account number and country code, checked against the plain
// reference: the digit string written out in decimal and divided by 97 digit by digit.
#include "fuzz_input.h"
#include "iban.h"
#include "iban_reference.h"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::u16string bank = input.text16(input.byte() % 24);
    const std::u16string account = input.text16(input.byte() % 24);
    const std::u16string country = input.text16(input.remaining());

    const reference::Iban expected = reference::compute(bank, account, country);
    const iban::Iban result = iban::compute(bank, account, country);
    FUZZ_CHECK(result.electronic == expected.electronic);
    FUZZ_CHECK(result.paper == expected.paper);
    FUZZ_CHECK(result.electronic.size() == 20 + country.size());
    FUZZ_CHECK(result.paper.size() == result.electronic.size() + result.electronic.size() / 4);

    // Texts of ASCII characters give the same result from the computation on bytes.
    const auto ascii = [](const std::u16string &text) { return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; }); };
    if (ascii(bank) && ascii(account) && ascii(country)) {
        const auto bytes = [](const std::u16string &text) { return std::string(text.begin(), text.end()); };
        iban::AsciiIban narrow;
        iban::computeInto(bytes(bank), bytes(account), bytes(country), narrow);
        FUZZ_CHECK(narrow.electronic == bytes(result.electronic));
        FUZZ_CHECK(narrow.paper == bytes(result.paper));
    }
    return 0;
}
