// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "bankdatatext.h"

#include <gtest/gtest.h>

namespace
{

using account::FileShown;
using account::Language;
using bankdata::Verdict;

const std::filesystem::path folder = std::filesystem::path("data") / "Kestmoor" / "Quindle";

std::string inFolder(const char *name) { return (folder / name).string(); }

TEST(BankDataText, NamesTheDataAndItsFile)
{
    const bankdata::Table &builtIn = bankdata::Table::builtIn();
    bankdata::BankData data;
    EXPECT_EQ(account::bankDataText(data, builtIn, FileShown::Path, Language::German), "Bankdaten der Bundesbank vom 07.09.2026, eingebaut");
    EXPECT_EQ(account::bankDataText(data, builtIn, FileShown::Path, Language::English), "Bundesbank bank data of 2026-09-07, built in");

    data.file = bankdata::BankFile { folder / "blz_2026_12_08.txt", "2026-12-08", true };
    EXPECT_EQ(account::bankDataText(data, builtIn, FileShown::Name, Language::German), "Bankdaten der Bundesbank vom 08.12.2026 aus blz_2026_12_08.txt");
    EXPECT_EQ(
        account::bankDataText(data, builtIn, FileShown::Path, Language::English), "Bundesbank bank data of 2026-12-08 from " + inFolder("blz_2026_12_08.txt"));

    // The day an undated file was written is never given as its edition.
    data.file = bankdata::BankFile { folder / "blz-aktuell-txt-data.txt", "2026-12-13", false };
    EXPECT_EQ(account::bankDataText(data, builtIn, FileShown::Name, Language::German),
        "Bankdaten der Bundesbank aus blz-aktuell-txt-data.txt, Stand unbekannt, Datei vom 13.12.2026");
    EXPECT_EQ(account::bankDataText(data, builtIn, FileShown::Name, Language::English),
        "Bundesbank bank data from blz-aktuell-txt-data.txt, edition unknown, file of 2026-12-13");
}

TEST(BankDataText, SaysWhyAFileIsNotUsed)
{
    const struct {
        Verdict verdict;
        const char *german;
        const char *english;
    } cases[] = {
        { Verdict::Used, "blz_2026_12_01.txt w\u00fcrde verwendet", "blz_2026_12_01.txt would be used" },
        { Verdict::BadLine, "blz_2026_12_01.txt nicht verwendet: Zeile 1001 ist kein Datensatz", "blz_2026_12_01.txt not used: line 1001 is not a record" },
        { Verdict::SavedAsUtf8, "blz_2026_12_01.txt nicht verwendet: als UTF-8 gespeichert, nicht in ISO 8859-1 wie von der Bundesbank",
            "blz_2026_12_01.txt not used: saved as UTF-8, not in the Bundesbank's ISO 8859-1" },
        { Verdict::Older, "blz_2026_12_01.txt nicht verwendet: \u00e4lter als die eingebauten Bankdaten vom 07.09.2026",
            "blz_2026_12_01.txt not used: older than the built-in bank data of 2026-09-07" },
        { Verdict::Empty, "blz_2026_12_01.txt nicht verwendet: leer", "blz_2026_12_01.txt not used: empty" },
        { Verdict::Unreadable, "blz_2026_12_01.txt nicht verwendet: nicht lesbar", "blz_2026_12_01.txt not used: cannot be read" },
        { Verdict::NotTxt, "blz_2026_12_01.txt nicht verwendet: der Name endet nicht auf .txt", "blz_2026_12_01.txt not used: the name does not end in .txt" },
        { Verdict::NewerFileUsed, "blz_2026_12_01.txt nicht verwendet: die neuere Datei blz_2027_03_08.txt gilt",
            "blz_2026_12_01.txt not used: the newer file blz_2027_03_08.txt is used" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        bankdata::Judgement judgement { { folder / "blz_2026_12_01.txt", "2026-12-01", true }, c.verdict };
        judgement.line = c.verdict == Verdict::BadLine ? 1001 : 0;
        judgement.olderThan = c.verdict == Verdict::Older ? "2026-09-07" : "";
        judgement.newerFile = c.verdict == Verdict::NewerFileUsed ? folder / "blz_2027_03_08.txt" : std::filesystem::path();
        EXPECT_EQ(account::judgementText(judgement, FileShown::Name, Language::German), c.german);
        EXPECT_EQ(account::judgementText(judgement, FileShown::Name, Language::English), c.english);
    }
    // The whole path, for the command line.
    const bankdata::Judgement judgement { { folder / "blz_2026_12_01.txt", "2026-12-01", true }, Verdict::Empty };
    EXPECT_EQ(account::judgementText(judgement, FileShown::Path, Language::English), inFolder("blz_2026_12_01.txt") + " not used: empty");
}

} // namespace
