// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// A method code, a bank code and an account number, mostly digits but any bytes, checked against
// what the result must be: one of the four, the same on every call, UnknownMethod exactly for the
// codes that name no method, NotCheckable for every account number that is not 1 to 10 digits, the
// same whether the leading zeros are typed or not, and independent of the bank code for the methods
// that do not read it.
#include "checkdigits.h"
#include "fuzz_input.h"

#include <string>

using checkdigits::Result;

namespace
{

// Mostly digits, so that the methods get numbers to work on; now and then any byte.
std::string digitsMostly(FuzzInput &input, std::size_t length)
{
    std::string text;
    for (const unsigned char b : input.bytes(length))
        text += b < 230 ? char('0' + b % 10) : char(b);
    return text;
}

bool assigned(const std::string &code)
{
    if (code.size() != 2 || code == "12")
        return false;
    const bool tens = (code[0] >= '0' && code[0] <= '9') || (code[0] >= 'A' && code[0] <= 'E');
    return tens && code[1] >= '0' && code[1] <= '9' && (code[0] != 'E' || code[1] <= '4');
}

bool accountNumber(const std::string &text)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return text.find_first_not_of('0') != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // Codes 00 to F9 by their place (A0 follows 99), or a few raw bytes.
    const std::uint8_t selector = input.byte();
    std::string method;
    if (selector < 160)
        method = { char(selector / 10 < 10 ? '0' + selector / 10 : 'A' + selector / 10 - 10), char('0' + selector % 10) };
    else
        method = input.text8(selector % 4);
    const std::string bankCode = digitsMostly(input, input.byte() % 10);
    const std::string account = digitsMostly(input, input.byte() % 13);

    const Result result = checkdigits::check(method, bankCode, account);
    FUZZ_CHECK(result == Result::Valid || result == Result::Invalid || result == Result::NotCheckable || result == Result::UnknownMethod);
    FUZZ_CHECK(checkdigits::check(method, bankCode, account) == result);
    FUZZ_CHECK((result == Result::UnknownMethod) == !assigned(method));
    if (!assigned(method))
        return 0;
    if (!accountNumber(account)) {
        FUZZ_CHECK(result == Result::NotCheckable);
        return 0;
    }
    FUZZ_CHECK(checkdigits::check(method, bankCode, std::string(10 - account.size(), '0') + account) == result);
    FUZZ_CHECK(checkdigits::check(method, bankCode, account.substr(account.find_first_not_of('0'))) == result);
    // Only the methods that rebuild a savings bank's former number read the bank code.
    if (method != "52" && method != "53" && method != "B6" && method != "C0")
        FUZZ_CHECK(checkdigits::check(method, "", account) == result);
    return 0;
}
