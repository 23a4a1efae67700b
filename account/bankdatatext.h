// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "notetext.h"
#include "userbankfile.h"

#include <string>

// The words for where the bank data comes from and why a bank code file is not taken, in German
// and English, for the window's tool tip and the command line alike.
namespace account
{

// How a file is named in a text: by its name alone (a line of a tool tip) or its whole path.
enum class FileShown { Name, Path };

// Returns the text (UTF-8) that names the data of bank code file "file", shown as "shown", in
// "language": "Bankdaten der Bundesbank vom 08.12.2026 aus blz_2026_12_08.txt", and for a file
// without a date in its name "…, Stand unbekannt, Datei vom 13.12.2026".
std::string bankFileText(const bankdata::BankFile &file, FileShown shown, Language language);

// Returns the text of the bank data that answers, "data" (with the built-in table "builtIn"), the
// file shown as "shown", in "language".
std::string bankDataText(const bankdata::BankData &data, const bankdata::Table &builtIn, FileShown shown, Language language);

// Returns the lines (UTF-8) of a tool tip on the bank data "data" (with the built-in table
// "builtIn"), in "language": where it comes from, and which file was not used and why, the files
// by their names.
std::string bankDataTip(const bankdata::BankData &data, const bankdata::Table &builtIn, Language language);

// Returns why the file of "judgement" is not taken ("blz_2026_12_01.txt nicht verwendet: Zeile
// 1001 ist kein Datensatz"), the files shown as "shown", in "language"; for a used file, that it
// would be used.
std::string judgementText(const bankdata::Judgement &judgement, FileShown shown, Language language);

// Returns the same without the file's name in front ("nicht verwendet: Zeile 1001 ist kein
// Datensatz").
std::string verdictText(const bankdata::Judgement &judgement, FileShown shown, Language language);

// Returns why the file of "judgement" is not taken, the reason alone ("Zeile 1001 ist kein
// Datensatz"), as the importer of the built-in data says it too; empty for a used file.
std::string refusalText(const bankdata::Judgement &judgement, FileShown shown, Language language);

// Returns the advice for a file without a date in its name, in "language".
std::string_view undatedFileAdvice(Language language);

} // namespace account
