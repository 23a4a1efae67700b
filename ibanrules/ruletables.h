// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The IBAN rules' tables, generated at build time from data/iban-rules/*.tsv (ruletables.cmake).
// Every table is sorted by its key (the leading fields). The keys are the numbers that the digits
// stand for, so that a search, made for every account under a rule, compares integers rather than
// texts. The replacements are digits of fixed width: bank codes 8, account numbers 10 (padded with
// zeros).
namespace ibanrules::tables
{

// An account number that stands for another one, of one bank code or of any.
struct SpecialAccount {
    std::uint32_t bankCode; // the entered bank code it belongs to, or 0 for every bank code
    std::uint64_t account;
    std::string_view newBankCode; // the bank code that replaces the entered one, or empty when it stays
    std::string_view newAccount;
};

// The bank code that the first three digits of a (ten-digit) account number lead to.
struct PrefixBankCode {
    int prefix;
    std::string_view bankCode;
};

// The bank code that a rule puts in place of every entered one.
struct BankCodeReplacement {
    int rule; // rule * 100 + version
    std::string_view bankCode;
};

extern const std::span<const BankCodeReplacement> bankCodeReplacements;
extern const std::span<const SpecialAccount> rule0004SpecialAccounts;
extern const std::span<const std::uint32_t> rule0005ExcludedBankCodes;
extern const std::span<const SpecialAccount> rule0005SpecialAccounts;
extern const std::span<const SpecialAccount> rule0006SpecialAccounts;
extern const std::span<const SpecialAccount> rule0007SpecialAccounts;
extern const std::span<const SpecialAccount> rule0010SpecialAccounts;
extern const std::span<const SpecialAccount> rule0011SpecialAccounts;
extern const std::span<const SpecialAccount> rule0015SpecialAccounts;
extern const std::span<const SpecialAccount> rule0016SpecialAccounts;
extern const std::span<const SpecialAccount> rule0017SpecialAccounts;
extern const std::span<const SpecialAccount> rule0018SpecialAccounts;
extern const std::span<const SpecialAccount> rule0022SpecialAccounts;
extern const std::span<const SpecialAccount> rule0023SpecialAccounts;
extern const std::span<const SpecialAccount> rule0024SpecialAccounts;
extern const std::span<const std::uint64_t> rule0026ValidAccounts;
extern const std::span<const std::uint64_t> rule0027ValidAccounts;
extern const std::span<const PrefixBankCode> rule0032PrefixBankCodes;
extern const std::span<const SpecialAccount> rule0033SpecialAccounts;
extern const std::span<const SpecialAccount> rule0034SpecialAccounts;
extern const std::span<const SpecialAccount> rule0035SpecialAccounts;
extern const std::span<const SpecialAccount> rule0044SpecialAccounts;
extern const std::span<const SpecialAccount> rule0051SpecialAccounts;
extern const std::span<const SpecialAccount> rule0053SpecialAccounts;

} // namespace ibanrules::tables
