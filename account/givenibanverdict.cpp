// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "givenibanverdict.h"

#include <algorithm>

namespace account
{

IbanChecker::IbanChecker(const bankdata::Table &table)
    : m_table(table)
    , m_origins(table)
{
}

IbanVerdict IbanChecker::check(std::string_view text, std::string_view today) const
{
    IbanVerdict verdict;
    verdict.given = iban::readIban(text);
    const std::string_view electronic = verdict.given.electronic();
    if (!verdict.given.valid() || verdict.given.country->code != "DE")
        return verdict;

    const std::string_view bankCode = electronic.substr(4, 8);
    const std::string_view accountNumber = electronic.substr(12, 10);
    std::copy(bankCode.begin(), bankCode.end(), verdict.bankCode.begin());
    std::copy(accountNumber.begin(), accountNumber.end(), verdict.accountNumber.begin());
    verdict.answer = answer(m_table, bankCode, accountNumber, today, Forms::Electronic);
    const bankdata::Bank *bank = verdict.answer.enteredBank;
    // A bank code without a name is no longer in the Bundesbank's directory.
    if (!bank || bank->name.empty()) {
        verdict.bankIban = BankIban::UnknownBank;
        return verdict;
    }
    const auto isGiven = [electronic](const Answer &a) { return a.formed && std::equal(a.iban.begin(), a.iban.end(), electronic.begin(), electronic.end()); };
    if (isGiven(verdict.answer)) {
        verdict.bankIban = BankIban::Same;
        return verdict;
    }
    // Formed from another account (or bank code), the IBAN may still be the bank's.
    if (const auto origin = m_origins.find(bankCode, accountNumber)) {
        verdict.bankCode = origin->bankCode;
        verdict.accountNumber = origin->accountNumber;
        verdict.answer = answer(m_table, { origin->bankCode.data(), origin->bankCode.size() }, { origin->accountNumber.data(), origin->accountNumber.size() },
            today, Forms::Electronic);
        verdict.bankIban = BankIban::Same;
        return verdict;
    }
    verdict.answer = answer(m_table, bankCode, accountNumber, today); // with the paper form the words quote
    verdict.bankIban = verdict.answer.formed ? BankIban::Other : BankIban::Refused;
    return verdict;
}

} // namespace account
