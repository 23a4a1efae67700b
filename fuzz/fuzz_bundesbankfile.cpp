// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any bytes as a bank code file of the Bundesbank. The first byte says whether the reader gets a
// previous table (bit 0) and whether the date from which the file is valid comes from the next
// ten bytes (bit 1) instead of being a fixed one; the rest is the file.
#include "bundesbankfile.h"
#include "fuzz_input.h"

#include <algorithm>
#include <string_view>

namespace
{

bool isDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool isUpperOrDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

// Whether "text" is well-formed UTF-8 without control characters, and without trailing blanks.
bool isCleanUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        // Latin-1 gives only two-byte sequences, C2 or C3 and a continuation byte; no C1 controls.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80)
            return false;
        if (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
        i += 2;
    }
    return text.empty() || text.back() != ' ';
}

std::size_t nonEmptyLines(std::string_view bytes)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        count += line.empty() ? 0 : 1;
        start = end + 1;
    }
    return count;
}

const bankdata::Table &previousTable()
{
    static const bankdata::Table table(
        {
            { "10000000", "Bundesbank", "", "MARKDEF1100", "09", 4201, false, "" },
            { "37040044", "Commerzbank", "", "COBADEFFXXX", "13", 503, false, "" },
        },
        { "2026-09-07", "2026-03-09", "2024-12-09" });
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const bankdata::Table *previous = options & 1 ? &previousTable() : nullptr;
    const std::string validFrom = options & 2 ? input.text8(10) : std::string("2026-12-08");
    const std::string bytes = input.text8(input.remaining());

    const bankdata::ReadResult result = bankdata::readBundesbankFile(bytes, previous, validFrom);
    if (!bankdata::isDate(validFrom)) {
        FUZZ_CHECK(!result.table && !result.error.empty());
        return 0;
    }
    FUZZ_CHECK(result.goodLines + result.skippedLines == nonEmptyLines(bytes));
    FUZZ_CHECK(result.table.has_value() == (result.goodLines > 0));
    FUZZ_CHECK(result.error.empty() == result.table.has_value());
    FUZZ_CHECK((result.firstSkippedLine > 0) == (result.skippedLines > 0));
    FUZZ_CHECK(result.firstSkippedLine <= std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    if (!result.table)
        return 0;

    const bankdata::Table &table = *result.table;
    FUZZ_CHECK(table.banks().size() <= result.goodLines);
    FUZZ_CHECK(table.edition().names == validFrom && table.edition().checkMethods == validFrom);
    const std::string previousRules = previous ? previous->edition().ibanRules : std::string();
    FUZZ_CHECK(table.edition().ibanRules == (result.carriesIbanRules ? validFrom : previousRules));
    std::string_view lastCode;
    for (const bankdata::Bank &bank : table.banks()) {
        FUZZ_CHECK(bank.code.size() == 8 && isDigits(bank.code));
        FUZZ_CHECK(bank.code > lastCode);
        lastCode = bank.code;
        FUZZ_CHECK(table.find(bank.code) == &bank);
        FUZZ_CHECK(bytes.find(bank.code) != std::string::npos);
        FUZZ_CHECK(isCleanUtf8(bank.name) && bank.name.size() <= 2 * 58);
        FUZZ_CHECK(isCleanUtf8(bank.place) && bank.place.size() <= 2 * 35);
        FUZZ_CHECK(bank.bic.empty() || ((bank.bic.size() == 8 || bank.bic.size() == 11) && isUpperOrDigits(bank.bic)));
        FUZZ_CHECK(bank.checkMethod.empty() || (bank.checkMethod.size() == 2 && isUpperOrDigits(bank.checkMethod)));
        FUZZ_CHECK(bank.ibanRule >= -1 && bank.ibanRule <= 999999);
        if (!result.carriesIbanRules) {
            // Every rule comes from the previous table.
            const bankdata::Bank *before = previous ? previous->find(bank.code) : nullptr;
            FUZZ_CHECK(bank.ibanRule == (before ? before->ibanRule : -1));
        }
        FUZZ_CHECK(bank.successor.empty() || (bank.successor.size() == 8 && isDigits(bank.successor) && bank.successor != "00000000"));
    }
    return 0;
}
