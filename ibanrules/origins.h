// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace bankdata
{
class Table;
}

// The IBAN rules read backwards: which bank code and account number the rules turn into a given
// pair. A German IBAN holds the pair after its bank's rule, and that pair, fed to the rules again,
// may give another: a rule that appends a sub-account number "00" (0005 with method 76, 0020) may
// append it once more or refuse the longer number, and a rule that replaces the bank code hands
// the account to the new bank's own rule (0010: 50050222 / 2000 becomes 50050201 / 2000, which
// 50050201's table would replace). `Origins::find` tries the pair itself, the pair without the
// "00", and the same with the banks whose rules put another bank code into their IBANs; it keeps
// the first that `apply` turns into exactly the given pair, so a candidate is never trusted untested.
// Every other rule gives a pair that its bank's rule keeps (special accounts are not themselves
// special, moved digits and appended zeros fall into ranges that stay, the banks that replacing
// rules lead to keep their accounts); the tests of account/ hold this over every rule case and a
// sample of every rule bank's accounts, so a change of the rules' data that breaks it is seen.
namespace ibanrules
{

struct Origin {
    std::array<char, 8> bankCode {}; // the bank code entered
    std::array<char, 10> accountNumber {}; // the account number entered, padded to 10 digits
};

// The search for origins in one bank table, which it keeps a reference to; it knows, from one
// pass over the table when made, one bank for each rule that puts another bank code into its IBANs.
class Origins
{
public:
    // Prepares the search in "table", which must outlive it.
    explicit Origins(const bankdata::Table &table);

    // Returns a bank code and account number that the rules turn into the bank code "bankCode"
    // and account number "accountNumber" (8 and 10 digits, as in a German IBAN), the pair itself
    // first when its rule keeps it; std::nullopt when no entered pair leads there.
    std::optional<Origin> find(std::string_view bankCode, std::string_view accountNumber) const;

private:
    struct Candidate {
        std::array<char, 8> bankCode {};
        bool byPrefix = false; // the bank code follows the account number
        std::array<char, 8> target {}; // else the bank code that every account of this bank gets
    };

    std::optional<Origin> tryBankCode(std::string_view entered, std::string_view bankCode, std::string_view accountNumber) const;
    std::optional<Origin> tryPair(
        std::string_view entered, const std::array<char, 10> &account, std::string_view bankCode, std::string_view accountNumber) const;

    const bankdata::Table &m_table;
    std::vector<Candidate> m_candidates;
};

} // namespace ibanrules
