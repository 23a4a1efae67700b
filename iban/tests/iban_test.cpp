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

    // At the German length, 22 code units, the pair at the end of each group in turn.
    const std::u16string electronicAndPaper[][2] = {
        { u"DE0\U0001F60000901001234567890", u"DE0\U0001F600 009 0100 1234 5678 90" },
        { u"DE08700\U0001F6001001234567890", u"DE08 700\U0001F600 100 1234 5678 90" },
        { u"DE087009010\U0001F600234567890", u"DE08 7009 010\U0001F600 234 5678 90" },
        { u"DE0870090100123\U0001F60067890", u"DE08 7009 0100 123\U0001F600 678 90" },
        { u"DE08700901001234567\U0001F6000", u"DE08 7009 0100 1234 567\U0001F600 0" },
    };
    for (const auto &[electronic, paper] : electronicAndPaper) {
        ASSERT_EQ(electronic.size(), 22u);
        EXPECT_EQ(iban::paperForm(electronic), paper);
    }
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

// The electronic form as the reference computes it.
std::u16string referenceElectronicForm(const std::u16string &bank, const std::u16string &account, const std::u16string &country)
{
    const std::u16string paddedBank = lastCharacters(u"00000000" + bank, 8);
    const std::u16string paddedAccount = lastCharacters(u"0000000000" + account, 10);
    const int checkValue = 98 - referenceRemainder(referenceDigits(paddedBank + paddedAccount + country));
    const std::u16string check = { char16_t(u'0' + checkValue / 10), char16_t(u'0' + checkValue % 10) };
    return country + check + paddedBank + paddedAccount;
}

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

        const iban::Iban result = iban::compute(bank, account, country);
        ASSERT_EQ(result.electronic, referenceElectronicForm(bank, account, country)) << "input " << i;
        ASSERT_EQ(iban::digitString(iban::sourceText(bank, account, country)), referenceDigits(paddedBank + paddedAccount + country)) << "input " << i;
        ASSERT_EQ(result.paper, iban::paperForm(result.electronic)) << "input " << i;
        ASSERT_EQ(result.paper.size() - result.electronic.size(), result.electronic.size() / 4) << "input " << i;
    }
}

TEST(IbanReference, FullInputsAndTheirNearMisses)
{
    // Full boxes (8 digits, 10 digits, two capitals) take the computation's shortest way; the same
    // input with any one character swapped for one just outside the digits or capitals, or one
    // that only looks like them (Arabic-Indic and full-width digits, U+0130 whose low byte is "0"),
    // must not be taken for a digit or a capital.
    const std::u16string nearMisses = u"/:@[`a \u0660\uFF10\u0130\u0139\u3030";
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> digit(0, 9), capital(0, 25);
    const auto digits = [&](int length) {
        std::u16string text;
        for (int i = 0; i < length; ++i)
            text += char16_t(u'0' + digit(random));
        return text;
    };
    const auto check = [](const std::u16string &bank, const std::u16string &account, const std::u16string &country) {
        const iban::Iban result = iban::compute(bank, account, country);
        ASSERT_EQ(result.electronic, referenceElectronicForm(bank, account, country));
        ASSERT_EQ(result.paper, iban::paperForm(result.electronic));
    };

    for (int i = 0; i < 2000; ++i) {
        std::u16string fields[3] = { digits(8), digits(10), { char16_t(u'A' + capital(random)), char16_t(u'A' + capital(random)) } };
        SCOPED_TRACE(testing::Message() << "input " << i);
        check(fields[0], fields[1], fields[2]);
        for (std::u16string &field : fields)
            for (char16_t &c : field) {
                const char16_t original = c;
                for (const char16_t miss : nearMisses) {
                    c = miss;
                    check(fields[0], fields[1], fields[2]);
                }
                c = original;
            }
    }
}

} // namespace
