// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any three UTF-16 texts as bank code, account number and country code, checked against the plain
// reference: the digit string written out in decimal and divided by 97 digit by digit.
#include "fuzz_input.h"
#include "iban.h"
#include "iban_reference.h"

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
    return 0;
}
