// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any three UTF-16 texts as bank code, account number and country code, checked against a plain
// reference: the digit string written out in decimal and divided by 97 digit by digit.
#include "fuzz_input.h"
#include "iban.h"

#include <string>

namespace
{

std::u16string lastOf(const std::u16string &text, std::size_t count) { return text.substr(text.size() - count); }

std::u16string referencePaper(const std::u16string &electronic)
{
    std::u16string paper;
    std::size_t pending = 0;
    for (std::size_t i = 0; i < electronic.size(); ++i) {
        paper += electronic[i];
        if ((i + 1) % 4 == 0)
            ++pending;
        const bool pairStarts
            = electronic[i] >= 0xD800 && electronic[i] <= 0xDBFF && i + 1 < electronic.size() && electronic[i + 1] >= 0xDC00 && electronic[i + 1] <= 0xDFFF;
        if (pending && !pairStarts) {
            paper += u' ';
            --pending;
        }
    }
    return paper;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::u16string bank = input.text16(input.byte() % 24);
    const std::u16string account = input.text16(input.byte() % 24);
    const std::u16string country = input.text16(input.remaining());

    const std::u16string paddedBank = lastOf(u"00000000" + bank, 8);
    const std::u16string paddedAccount = lastOf(u"0000000000" + account, 10);
    std::string digits;
    for (const char16_t c : paddedBank + paddedAccount + country) {
        if (c >= u'0' && c <= u'9')
            digits += char(c);
        else if (c >= u'A' && c <= u'Z')
            digits += std::to_string(int(c) - 55);
    }
    digits += "00";
    int remainder = 0;
    for (const char d : digits)
        remainder = (remainder * 10 + d - '0') % 97;
    const int check = 98 - remainder;
    const std::u16string checkDigits = { char16_t(u'0' + check / 10), char16_t(u'0' + check % 10) };

    const iban::Iban result = iban::compute(bank, account, country);
    FUZZ_CHECK(iban::remainder97(iban::sourceText(bank, account, country)) == remainder);
    FUZZ_CHECK(iban::digitString(iban::sourceText(bank, account, country)) == digits);
    FUZZ_CHECK(result.electronic == country + checkDigits + paddedBank + paddedAccount);
    FUZZ_CHECK(result.electronic.size() == 20 + country.size());
    FUZZ_CHECK(result.paper == referencePaper(result.electronic));
    FUZZ_CHECK(result.paper.size() == result.electronic.size() + result.electronic.size() / 4);
    return 0;
}
