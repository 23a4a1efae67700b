// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "iban.h"
#include "iban_reference.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

namespace
{
// Every allocation of the test program counts, so that a test can show that a computation makes none.
long allocationCount = 0;
}

void *operator new(std::size_t size)
{
    ++allocationCount;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }

void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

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

// The reference's digits and remainder are pinned to the table, so that the comparisons with it
// below rest on checked values.
TEST_P(IbanTable, DigitsRemainderAndBothForms)
{
    const Row &row = GetParam();
    const std::string digits = reference::digitString(reference::sourceText(row.bankCode, row.accountNumber, row.countryCode));
    EXPECT_EQ(digits, row.digits);
    EXPECT_EQ(reference::remainder97(digits), row.remainder);
    const reference::Iban expected = reference::compute(row.bankCode, row.accountNumber, row.countryCode);
    EXPECT_EQ(expected.electronic, row.electronic);
    EXPECT_EQ(expected.paper, row.paper);

    const iban::Iban result = iban::compute(row.bankCode, row.accountNumber, row.countryCode);
    EXPECT_EQ(result.electronic, row.electronic);
    EXPECT_EQ(result.paper, row.paper);

    // The same computation on bytes (every row is ASCII), as the command line runs it.
    const auto bytes = [](std::u16string_view text) { return std::string(text.begin(), text.end()); };
    iban::AsciiIban narrow;
    iban::computeInto(bytes(row.bankCode), bytes(row.accountNumber), bytes(row.countryCode), narrow);
    EXPECT_EQ(narrow.electronic, bytes(row.electronic));
    EXPECT_EQ(narrow.paper, bytes(row.paper));
    std::string electronicOnly = "left from before";
    iban::computeElectronicInto(bytes(row.bankCode), bytes(row.accountNumber), bytes(row.countryCode), electronicOnly);
    EXPECT_EQ(electronicOnly, bytes(row.electronic));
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
    // U+1F600 (the pair D83D DE00) with its first half at the end of each group in turn: the blank
    // due there follows the pair, and the next one stands where it was due. A lone half is a
    // character like any other. Values checked with Python.
    const std::u16string cases[][5] = {
        { u"70090100", u"1234567890", u"XDE\U0001F600", u"XDE\U0001F60031700901001234567890", u"XDE\U0001F600 317 0090 1001 2345 6789 0" },
        { u"700\U0001F600100", u"1234567890", u"DE", u"DE21700\U0001F6001001234567890", u"DE21 700\U0001F600 100 1234 5678 90" },
        { u"7009010\xD83D",
            u"\xDE00"
            u"234567890",
            u"DE", u"DE687009010\U0001F600234567890", u"DE68 7009 010\U0001F600 234 5678 90" },
        { u"70090100", u"123\U0001F60067890", u"DE", u"DE2370090100123\U0001F60067890", u"DE23 7009 0100 123\U0001F600 678 90" },
        { u"70090100", u"1234567\U0001F6000", u"DE", u"DE18700901001234567\U0001F6000", u"DE18 7009 0100 1234 567\U0001F600 0" },
        { u"70090100", u"12345678\U0001F600", u"ABCDE", u"ABCDE647009010012345678\U0001F600", u"ABCD E647 0090 1001 2345 678\U0001F600 " },
        { u"700\xD83D"
          u"0100",
            u"1234567890", u"DE",
            u"DE09700\xD83D"
            u"01001234567890",
            u"DE09 700\xD83D 0100 1234 5678 90" },
        { u"700\xDE00"
          u"0100",
            u"1234567890", u"DE",
            u"DE09700\xDE00"
            u"01001234567890",
            u"DE09 700\xDE00 0100 1234 5678 90" },
    };
    for (const auto &[bankCode, accountNumber, countryCode, electronic, paper] : cases) {
        const iban::Iban result = iban::compute(bankCode, accountNumber, countryCode);
        EXPECT_EQ(result.electronic, electronic);
        EXPECT_EQ(result.paper, paper);
        EXPECT_EQ(reference::paperForm(electronic), paper);
    }
}

TEST(ComputeInto, ReusedBuffersAllocateNothing)
{
    iban::Iban result;
    iban::computeInto(u"70090100", u"1234567890", u"DE", result); // the buffers grow to an IBAN's size
    const long before = allocationCount;
    const std::u16string_view inputs[][3]
        = { { u"70090100", u"1234567890", u"DE" }, { u"", u"", u"" }, { u"ABCDEFGH", u"ZZZZZZZZZZ", u"AT" }, { u"7009", u"12", u"de" } };
    for (const auto &[bankCode, accountNumber, countryCode] : inputs)
        iban::computeInto(bankCode, accountNumber, countryCode, result);
    EXPECT_EQ(allocationCount, before);
    // The counter sees the allocations there are.
    const iban::Iban fresh = iban::compute(u"70090100", u"1234567890", u"DE");
    EXPECT_GT(allocationCount, before);
    EXPECT_EQ(fresh.electronic, u"DE08700901001234567890");
}

TEST(IbanReference, RandomInputsAgree)
{
    // Digits, capitals, small letters, blanks, punctuation, umlauts, the euro sign and both halves
    // of a surrogate pair, as pairs now and then and alone.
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

    iban::Iban reused;
    for (int i = 0; i < 20000; ++i) {
        const std::u16string bank = randomText(12), account = randomText(14), country = randomText(3);
        const reference::Iban expected = reference::compute(bank, account, country);

        const iban::Iban result = iban::compute(bank, account, country);
        ASSERT_EQ(result.electronic, expected.electronic) << "input " << i;
        ASSERT_EQ(result.paper, expected.paper) << "input " << i;
        // Buffers that held a longer or shorter IBAN before give the same.
        iban::computeInto(bank, account, country, reused);
        ASSERT_EQ(reused.electronic, expected.electronic) << "input " << i;
        ASSERT_EQ(reused.paper, expected.paper) << "input " << i;
    }
}

TEST(IbanReference, AnyLengthIsExact)
{
    // Long country codes make numbers of hundreds of digits: all capitals (the most digits per
    // character), all nines, and a mix with characters that add none.
    const std::u16string fills[] = { u"Z", u"9", u"Z9a\u00E4" };
    for (const std::u16string &fill : fills)
        for (std::size_t repeats = 0; repeats <= 300; repeats += 7) {
            std::u16string country;
            for (std::size_t n = 0; n < repeats; ++n)
                country += fill;
            const reference::Iban expected = reference::compute(u"99999999", u"ZZZZZZZZZZ", country);
            const iban::Iban result = iban::compute(u"99999999", u"ZZZZZZZZZZ", country);
            ASSERT_EQ(result.electronic, expected.electronic) << "country code of " << country.size() << " characters";
            ASSERT_EQ(result.paper, expected.paper) << "country code of " << country.size() << " characters";
        }
}

TEST(IbanReference, FullInputsAndTheirNearMisses)
{
    // Full boxes (8 digits, 10 digits, two capitals), the usual input; then the same input with any
    // one character swapped for one just outside the digits or capitals, or one that only looks
    // like them (Arabic-Indic and full-width digits, U+0130 whose low byte is "0"): none of them
    // may be taken for a digit or a capital.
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
        const reference::Iban expected = reference::compute(bank, account, country);
        ASSERT_EQ(result.electronic, expected.electronic);
        ASSERT_EQ(result.paper, expected.paper);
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

TEST(Compute22, AgreesWithTheReferenceForCountriesDigitsAndLetters)
{
    // Random country codes and parts of digits and capital letters, the input the boxes take;
    // shorter account parts are padded as the reference pads them.
    std::mt19937 random(22);
    const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto text = [&](std::size_t length, std::size_t firstOf) {
        std::string result;
        for (std::size_t i = 0; i < length; ++i)
            result += characters[firstOf + random() % (characters.size() - firstOf)];
        return result;
    };
    const auto wide = [](const std::string &bytes) { return std::u16string(bytes.begin(), bytes.end()); };
    for (int i = 0; i < 2000; ++i) {
        const std::string country = text(2, 10), bankCode = text(8, 0), account = text(1 + random() % 10, 0);
        const reference::Iban expected = reference::compute(wide(bankCode), wide(account), wide(country));
        const iban::Iban22 result = iban::compute22(country, bankCode, account);
        SCOPED_TRACE(country + " " + bankCode + " " + account);
        EXPECT_EQ(wide(std::string(result.electronic.data(), result.electronic.size())), expected.electronic);
        EXPECT_EQ(wide(std::string(result.paper.data(), result.paper.size())), expected.paper);
        const iban::Iban22 electronicOnly = iban::compute22(country, bankCode, account, false);
        EXPECT_EQ(electronicOnly.electronic, result.electronic);
    }
}
