// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which columns of a member list hold the bank code, the account and a given IBAN, which of the
// columns that a conversion adds (IBAN, BIC, bank, note) the file already has, and in which
// language the file's words are: decided once from the header and the user's choices.
namespace conversion
{

// The columns that a conversion adds, in their order.
enum Added { Iban, Bic, BankName, Note, addedCount };

// The user's choices about the columns.
struct ColumnChoice {
    std::string bankColumn; // a header name or a column number from 1; empty: found by name
    std::string accountColumn;
    bool noHeader = false; // the first row is data; the columns are given by number
    std::optional<account::Language> wordsInFile; // nullopt: the header's language
};

struct ColumnPlan {
    std::size_t width = 0; // the header's fields; the added columns stand after them
    std::size_t bankCode = 0;
    std::size_t account = 0;
    std::optional<std::size_t> givenIban; // the column of IBANs the file gives, if any
    bool ibansOnly = false; // a file of IBANs without bank codes and accounts
    std::vector<int> filled; // for each header column the Added it holds, or -1
    std::vector<Added> appended; // the added columns that the header lacks, in their order
    account::Language language = account::Language::German; // of the file's words

    // Whether the file already has one of the added columns, which is then filled.
    bool fillsColumns() const;
    // The fields a row needs to be converted.
    std::size_t fieldsNeeded() const;
};

struct PlannedColumns {
    std::optional<ColumnPlan> plan;
    std::string error; // why the columns cannot be found, in the run's language; empty with a plan
};

// Returns the plan for a file whose header (or first row, with "noHeader") holds the unquoted
// field values "header" on line "line", chosen as "choice" says; errors are worded in "language".
PlannedColumns planColumns(const std::vector<std::string> &header, std::uint64_t line, const ColumnChoice &choice, account::Language language);

} // namespace conversion
