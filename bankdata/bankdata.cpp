// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "bankdata.h"

#include <algorithm>

namespace bankdata
{

// Generated from data/banks.tsv and data/banks-edition.txt (generate_table.cmake).
extern const std::span<const Bank> builtInBanks;
extern const std::span<const std::uint32_t> builtInCodes; // the codes of builtInBanks as numbers
extern const Edition builtInEdition;

namespace
{

constexpr std::uint32_t notACode = UINT32_MAX; // above every 8-digit number

// Returns the bank code "code" as a number, or notACode when it is not 8 digits.
std::uint32_t codeNumber(std::string_view code)
{
    if (code.size() != 8)
        return notACode;
    std::uint32_t number = 0;
    for (const char c : code) {
        const unsigned digit = unsigned(c) - '0';
        if (digit > 9)
            return notACode;
        number = number * 10 + digit;
    }
    return number;
}

bool byCode(const Bank &a, const Bank &b) { return a.code < b.code; }

} // namespace

const Table &Table::builtIn()
{
    static const Table table(builtInBanks, builtInCodes, builtInEdition);
    return table;
}

Table::Table(std::span<const Bank> banks, std::span<const std::uint32_t> codes, Edition edition)
    : m_banks(banks)
    , m_codes(codes)
    , m_edition(std::move(edition))
{
}

Table::Table(std::vector<BankRecord> records, Edition edition)
    : m_records(std::move(records))
    , m_edition(std::move(edition))
{
    m_owned.reserve(m_records.size());
    for (const BankRecord &r : m_records) {
        if (codeNumber(r.code) != notACode)
            m_owned.push_back(Bank { r.code, r.name, r.place, r.bic, r.checkMethod, r.ibanRule, r.deleted, r.successor });
    }
    // Stable, so that the first record of a code listed twice comes first and is the one found.
    std::stable_sort(m_owned.begin(), m_owned.end(), byCode);
    m_owned.erase(std::unique(m_owned.begin(), m_owned.end(), [](const Bank &a, const Bank &b) { return a.code == b.code; }), m_owned.end());
    m_ownedCodes.reserve(m_owned.size());
    for (const Bank &bank : m_owned)
        m_ownedCodes.push_back(codeNumber(bank.code));
    m_banks = m_owned;
    m_codes = m_ownedCodes;
}

const Bank *Table::find(std::string_view code) const
{
    const std::uint32_t number = codeNumber(code);
    const auto it = std::lower_bound(m_codes.begin(), m_codes.end(), number);
    return it != m_codes.end() && *it == number ? &m_banks[std::size_t(it - m_codes.begin())] : nullptr;
}

} // namespace bankdata
