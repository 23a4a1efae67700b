#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a CSV of COUNT German accounts to standard output, as a club's member list exports it:
a name, a real bank code from data/banks.tsv (chosen evenly, so that the banks under IBAN rules
have their real share), an account number of 1 to 10 digits.

Usage: csv_accounts.py COUNT [SEED]"""
import pathlib
import random
import sys


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    banks = pathlib.Path(__file__).resolve().parent.parent / "data" / "banks.tsv"
    rows = [line.split("\t") for line in banks.read_text(encoding="utf-8").splitlines()[1:]]
    codes = [row[0] for row in rows]
    ruled = sum(1 for row in rows if row[4] != "000000")
    out = sys.stdout
    out.write("Name;BLZ;Konto\n")
    lines = []
    for i in range(count):
        # Half of the numbers short, as old account numbers are: those are the ones rules pad.
        digits = rng.randint(3, 7) if i % 2 else rng.randint(8, 10)
        number = rng.randrange(10 ** (digits - 1), 10**digits)
        lines.append(f"Mitglied {i};{rng.choice(codes)};{number}\n")
        if len(lines) == 10000:
            out.writelines(lines)
            lines.clear()
    out.writelines(lines)
    print(f"{count} accounts at {len(codes)} bank codes, {ruled} of them ({100 * ruled / len(codes):.0f} %) under IBAN rules", file=sys.stderr)


main()
