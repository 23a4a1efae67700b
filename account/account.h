// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// TEMPORARY PLACEHOLDER on the cli branch only, so that cli/ compiles before the real account
// library lands on main. It is deleted when main is merged; it is not part of the work.

#include "bankdata.h"

#include <array>
#include <string>
#include <string_view>

namespace ibanrules
{
enum class Refusal { None, NoIban };
}
namespace checkdigits
{
enum class Result { Valid, Invalid, NotCheckable, UnknownMethod };
}

namespace account
{

enum class Note { NoIban, CheckFailed, RuleChangedIban, RuleUnknown, BankCodeUnknown, BankCodeDeleted, DataOutdated };

struct Answer {
    bool formed = false;
    std::array<char, 22> iban {};
    std::array<char, 22> plainIban {};
    const bankdata::Bank *bank = nullptr;
    const bankdata::Bank *enteredBank = nullptr;
    int rule = -1;
    ibanrules::Refusal refusal = ibanrules::Refusal::None;
    checkdigits::Result check = checkdigits::Result::UnknownMethod;
    std::string_view checkMethod;
    std::array<Note, 7> notes {};
    int noteCount = 0;

    bool has(Note note) const;
};

bool isGermanInput(std::string_view bankCode, std::string_view accountNumber);
Answer answer(const bankdata::Table &table, std::string_view bankCode, std::string_view accountNumber, std::string_view today);
std::string paperForm(std::string_view iban);

} // namespace account
