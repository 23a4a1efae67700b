// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Computes "count" IBANs (both forms) over the benchmark's 10,000 accounts, for callgrind: the
// difference of the instruction counts of two runs, divided by the difference of their counts,
// is the cost of one IBAN. With "baseline" as the second argument it runs the baseline instead.
// Usage: iban_instructions COUNT [baseline]
#include "iban.h"
#include "iban_reference.h"
#include "inputs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 0;
    const bool baseline = argc > 2 && std::strcmp(argv[2], "baseline") == 0;
    const std::vector<Account> inputs = randomAccounts(10000);
    iban::Iban result;
    reference::Iban baselineResult;
    unsigned checksum = 0;
    for (long done = 0; done < count;) {
        for (const Account &account : inputs) {
            if (done++ == count)
                break;
            if (baseline)
                baselineResult = reference::compute(account.bankCode, account.accountNumber, account.countryCode);
            else
                iban::computeInto(account.bankCode, account.accountNumber, account.countryCode, result);
        }
        checksum += baseline ? baselineResult.paper[2] : result.paper[2];
    }
    std::printf("%u\n", checksum);
    return 0;
}
