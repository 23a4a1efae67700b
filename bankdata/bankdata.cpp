// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "bankdata.h"

#include <algorithm>

namespace bankdata
{

// Generated from data/banks.tsv and data/banks-edition.txt (generate_table.cmake).
extern const std::span<const Bank> builtInBanks;
extern const Edition builtInEdition;

namespace
{
bool byCode(const Bank &a, const Bank &b) { return a.code < b.code; }
} // namespace

const Table &Table::builtIn()
{
    static const Table table(builtInBanks, builtInEdition);
    return table;
}

Table::Table(std::span<const Bank> banks, Edition edition)
    : m_banks(banks)
    , m_edition(std::move(edition))
{
}

Table::Table(std::vector<BankRecord> records, Edition edition)
    : m_records(std::move(records))
    , m_edition(std::move(edition))
{
    m_owned.reserve(m_records.size());
    for (const BankRecord &r : m_records)
        m_owned.push_back(Bank { r.code, r.name, r.place, r.bic, r.checkMethod, r.ibanRule, r.deleted, r.successor });
    // Stable, so that the first record of a code listed twice comes first and is the one found.
    std::stable_sort(m_owned.begin(), m_owned.end(), byCode);
    m_owned.erase(std::unique(m_owned.begin(), m_owned.end(), [](const Bank &a, const Bank &b) { return a.code == b.code; }), m_owned.end());
    m_banks = m_owned;
}

const Bank *Table::find(std::string_view code) const
{
    const auto it = std::lower_bound(m_banks.begin(), m_banks.end(), code, [](const Bank &bank, std::string_view c) { return bank.code < c; });
    return it != m_banks.end() && it->code == code ? &*it : nullptr;
}

} // namespace bankdata
