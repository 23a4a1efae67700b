// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Writes a CSV of COUNT German accounts to standard output, as a club's member list exports it: a
// name, a real bank code from the built-in bank data (chosen evenly, so that the banks under IBAN
// rules have their real share) and an account number of 1 to 10 digits. Real lists hold real
// accounts, so the numbers are drawn until they pass their bank's check digit, except for one in
// fifty, a typo. The same COUNT and SEED give the same file.
// Usage: csv_accounts COUNT [SEED]
#include "bankdata.h"
#include "checkdigits.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const long count = std::atol(argv[1]);
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const auto banks = bankdata::Table::builtIn().banks();
    long ruled = 0;
    for (const bankdata::Bank &bank : banks)
        ruled += bank.ibanRule > 0;

    std::string out = "Name;BLZ;Konto\n";
    for (long i = 0; i < count; ++i) {
        const bankdata::Bank &bank = banks[random() % banks.size()];
        std::string number;
        for (int attempt = 0; attempt < 50; ++attempt) {
            // Half of the numbers short, as old account numbers are: those are the ones rules pad.
            const int digits = i % 2 ? 3 + int(random() % 5) : 8 + int(random() % 3);
            std::uint64_t low = 1;
            for (int d = 1; d < digits; ++d)
                low *= 10;
            number = std::to_string(low + random() % (9 * low));
            if (i % 50 == 0 || checkdigits::check(bank.checkMethod, bank.code, number) != checkdigits::Result::Invalid)
                break;
        }
        out += "Mitglied " + std::to_string(i) + ";" + std::string(bank.code) + ";" + number + "\n";
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fprintf(
        stderr, "%ld accounts at %zu bank codes, %ld of them (%ld %%) under IBAN rules\n", count, banks.size(), ruled, 100 * ruled / long(banks.size()));
    return 0;
}
