#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The conversion that a user would otherwise script with python-stdnum: read the CSV, form the
IBAN of each row's bank code and account number (stdnum.iban: check digits, then validation) and
write every row with its IBAN. stdnum.de has no module for bank codes or account numbers, so the
baseline knows no banks, IBAN rules or account check digits.

Usage: stdnum_baseline.py INPUT OUTPUT"""
import csv
import sys

import stdnum.de  # noqa: F401 (the German modules, none of them for bank accounts)
from stdnum import iban


def main():
    with open(sys.argv[1], newline="", encoding="utf-8") as source, open(sys.argv[2], "w", newline="", encoding="utf-8") as target:
        rows = csv.reader(source, delimiter=";")
        out = csv.writer(target, delimiter=";", lineterminator="\n")
        header = next(rows)
        bank, account = header.index("BLZ"), header.index("Konto")
        out.writerow(header + ["IBAN", "Hinweis"])
        for row in rows:
            bank_code, number = row[bank], row[account]
            if len(bank_code) != 8 or not bank_code.isdigit() or not 1 <= len(number) <= 10 or not number.isdigit():
                out.writerow(row + ["", "invalid"])
                continue
            body = bank_code + number.zfill(10)
            value = "DE" + iban.calc_check_digits("DE00" + body) + body
            if iban.is_valid(value):
                out.writerow(row + [value, ""])
            else:
                out.writerow(row + ["", "invalid"])


main()
