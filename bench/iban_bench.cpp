// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The cost of one IBAN, both forms produced, over 10,000 random German accounts: the program's
// computation as the window runs it (into buffers that it keeps) beside the plain reference
// computation of the tests as the baseline, in one run.
#include "iban.h"
#include "iban_reference.h"
#include "inputs.h"

#include <benchmark/benchmark.h>

namespace
{

const std::vector<Account> &accounts()
{
    static const std::vector<Account> inputs = randomAccounts(10000);
    return inputs;
}

void BM_Computation(benchmark::State &state)
{
    iban::Iban result;
    std::size_t next = 0;
    for (auto _ : state) {
        const Account &account = accounts()[next];
        next = next + 1 == accounts().size() ? 0 : next + 1;
        iban::computeInto(account.bankCode, account.accountNumber, account.countryCode, result);
        benchmark::DoNotOptimize(result.paper.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Computation);

void BM_Baseline(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Account &account = accounts()[next];
        next = next + 1 == accounts().size() ? 0 : next + 1;
        const reference::Iban result = reference::compute(account.bankCode, account.accountNumber, account.countryCode);
        benchmark::DoNotOptimize(result.paper.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline);

} // namespace

BENCHMARK_MAIN();
