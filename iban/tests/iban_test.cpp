// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "iban.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace
{

struct Row {
    const char *name;
    std::u16string bankCode, accountNumber, countryCode;
    std::string digits;
    int remainder;
    std::u16string electronic, paper;
};

// The worked example (70090100 / 1234567890 / DE gives DE08 7009 0100 1234 5678 90) and the cases
// around it: empty fields, another or an empty country code, small letters, a blank, capital letters,
// partial input, and a number far above 96 bits. Values checked with Python's big integers.
const Row kRows[] = {
    { "worked example", u"70090100", u"1234567890", u"DE", "700901001234567890131400", 90, u"DE08700901001234567890", u"DE08 7009 0100 1234 5678 90" },
    { "empty inputs DE", u"", u"", u"DE", "000000000000000000131400", 62, u"DE36000000000000000000", u"DE36 0000 0000 0000 0000 00" },
    { "all empty", u"", u"", u"", "00000000000000000000", 0, u"98000000000000000000", u"9800 0000 0000 0000 0000 " },
    { "short fields padded", u"1", u"1", u"DE", "000000010000000001131400", 54, u"DE44000000010000000001", u"DE44 0000 0001 0000 0000 01" },
    { "partial bank code", u"7009", u"", u"DE", "000070090000000000131400", 60, u"DE38000070090000000000", u"DE38 0000 7009 0000 0000 00" },
    { "country code counts", u"70090100", u"1234567890", u"AT", "700901001234567890102900", 11, u"AT87700901001234567890", u"AT87 7009 0100 1234 5678 90" },
    { "small letters skipped", u"70090100", u"1234567890", u"de", "70090100123456789000", 57, u"de41700901001234567890", u"de41 7009 0100 1234 5678 90" },
    { "blank kept in forms", u"7009 100", u"1234567890", u"DE", "70091001234567890131400", 48, u"DE507009 1001234567890", u"DE50 7009  100 1234 5678 90" },
    { "capitals in bank code", u"77ABCDE0", u"9", u"DE", "77101112131400000000009131400", 94, u"DE0477ABCDE00000000009", u"DE04 77AB CDE0 0000 0000 09" },
    { "above 96 bits", u"ABCDEFGH", u"1234567890", u"DE", "10111213141516171234567890131400", 81, u"DE17ABCDEFGH1234567890", u"DE17 ABCD EFGH 1234 5678 90" },
    { "longer fields keep their end", u"9970090100", u"001234567890", u"DE", "700901001234567890131400", 90, u"DE08700901001234567890",
        u"DE08 7009 0100 1234 5678 90" },
};

class IbanTable : public testing::TestWithParam<Row>
{
};

TEST_P(IbanTable, DigitsRemainderAndBothForms)
{
    const Row &row = GetParam();
    const std::u16string source = iban::sourceText(row.bankCode, row.accountNumber, row.countryCode);
    EXPECT_EQ(iban::digitString(source), row.digits);
    EXPECT_EQ(iban::remainder97(source), row.remainder);

    const iban::Iban result = iban::compute(row.bankCode, row.accountNumber, row.countryCode);
    EXPECT_EQ(result.electronic, row.electronic);
    EXPECT_EQ(result.paper, row.paper);
}

INSTANTIATE_TEST_SUITE_P(Rows, IbanTable, testing::ValuesIn(kRows), [](const testing::TestParamInfo<Row> &info) {
    std::string name = info.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(PaperForm, NeverSplitsASurrogatePair)
{
    // U+1F600 as the pair D83D DE00 at positions 4 and 5: the blank due after position 4 follows
    // the pair, and the next one stands after position 8 as usual.
    const std::u16string electronic = u"DE0\U0001F600123456";
    EXPECT_EQ(iban::paperForm(electronic), u"DE0\U0001F600 123 456");
    EXPECT_EQ(iban::paperForm(u""), u"");
    EXPECT_EQ(iban::paperForm(u"ABCD"), u"ABCD ");
}

// An independent reference: the digit string as decimal text, built character by character with
// std::to_string, and its remainder by long division over that text.
std::string referenceDigits(const std::u16string &source)
{
    std::string digits;
    for (const char16_t c : source) {
        if (c < 128 && std::isdigit(int(c)))
            digits += char(c);
        else if (c < 128 && std::isupper(int(c)))
            digits += std::to_string(int(c) - int('A') + 10);
    }
    return digits + "00";
}

int referenceRemainder(const std::string &digits)
{
    int remainder = 0;
    for (const char d : digits)
        remainder = (remainder * 10 + (d - '0')) % 97;
    return remainder;
}

std::u16string lastCharacters(const std::u16string &text, std::size_t count) { return text.substr(text.size() - count); }

TEST(IbanReference, RandomInputsAgreeWithAPlainBigNumberRemainder)
{
    // Digits, capitals, small letters, blanks, punctuation, umlauts, the euro sign and a surrogate pair.
    const std::u16string alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz -/\u00E4\u00DF\u20AC\U0001F600";
    std::mt19937 random(20261212);
    auto randomText = [&](std::size_t maxLength) {
        std::uniform_int_distribution<std::size_t> length(0, maxLength);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::u16string text;
        for (std::size_t n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        return text;
    };

    for (int i = 0; i < 20000; ++i) {
        const std::u16string bank = randomText(12), account = randomText(14), country = randomText(3);
        const std::u16string paddedBank = lastCharacters(u"00000000" + bank, 8);
        const std::u16string paddedAccount = lastCharacters(u"0000000000" + account, 10);
        const std::string digits = referenceDigits(paddedBank + paddedAccount + country);
        const int checkValue = 98 - referenceRemainder(digits);
        std::u16string check = { char16_t(u'0' + checkValue / 10), char16_t(u'0' + checkValue % 10) };

        const iban::Iban result = iban::compute(bank, account, country);
        ASSERT_EQ(result.electronic, country + check + paddedBank + paddedAccount) << "input " << i;
        ASSERT_EQ(iban::digitString(iban::sourceText(bank, account, country)), digits) << "input " << i;
        ASSERT_EQ(result.paper, iban::paperForm(result.electronic)) << "input " << i;
        ASSERT_EQ(result.paper.size() - result.electronic.size(), result.electronic.size() / 4) << "input " << i;
    }
}

} // namespace
