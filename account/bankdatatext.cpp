// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "bankdatatext.h"

namespace account
{

namespace
{

std::string shownFile(const std::filesystem::path &path, FileShown shown)
{
    // UTF-8 on every system, as the texts are.
    const std::u8string text = (shown == FileShown::Name ? path.filename() : path).u8string();
    return std::string(text.begin(), text.end());
}

// "gilt ab 08.03.2027": the day from which a file of the edition "edition" is used.
std::string validFromText(const std::string &edition, Language language)
{
    return (language == Language::German ? "gilt ab " : "valid from ") + dateText(edition, language);
}

} // namespace

std::string bankFileText(const bankdata::BankFile &file, FileShown shown, Language language)
{
    const bool german = language == Language::German;
    if (file.dated)
        return (german ? "Bankdaten der Bundesbank vom " : "Bundesbank bank data of ") + dateText(file.edition, language) + (german ? " aus " : " from ")
            + shownFile(file.path, shown);
    // The day the file was written is not the day from which its data is valid.
    return (german ? "Bankdaten der Bundesbank aus " : "Bundesbank bank data from ") + shownFile(file.path, shown)
        + (german ? ", Stand unbekannt, Datei vom " : ", edition unknown, file of ") + dateText(file.edition, language);
}

namespace
{

// The data that answers, in one line.
std::string answeringDataText(const bankdata::BankData &data, const bankdata::Table &builtIn, FileShown shown, Language language)
{
    if (data.file)
        return bankFileText(*data.file, shown, language);
    const bool german = language == Language::German;
    return (german ? "Bankdaten der Bundesbank vom " : "Bundesbank bank data of ") + dateText(builtIn.edition().names, language)
        + (german ? ", eingebaut" : ", built in");
}

} // namespace

std::string bankDataText(const bankdata::BankData &data, const bankdata::Table &builtIn, FileShown shown, Language language)
{
    std::string text = answeringDataText(data, builtIn, shown, language);
    for (const bankdata::Judgement &waiting : data.notUsed) {
        if (bankdata::waitsForItsDay(waiting))
            text += "; " + shownFile(waiting.file.path, shown) + ' ' + validFromText(waiting.file.edition, language);
    }
    return text;
}

std::string bankDataTip(const bankdata::BankData &data, const bankdata::Table &builtIn, Language language)
{
    std::string text = answeringDataText(data, builtIn, FileShown::Name, language);
    for (const bankdata::Judgement &judgement : data.notUsed)
        text += '\n' + judgementText(judgement, FileShown::Name, language);
    return text;
}

std::string judgementText(const bankdata::Judgement &judgement, FileShown shown, Language language)
{
    return shownFile(judgement.file.path, shown) + ' ' + verdictText(judgement, shown, language);
}

std::string verdictText(const bankdata::Judgement &judgement, FileShown shown, Language language)
{
    const bool german = language == Language::German;
    if (judgement.verdict == bankdata::Verdict::Used)
        return german ? "w\u00fcrde verwendet" : "would be used";
    return (german ? "nicht verwendet: " : "not used: ") + refusalText(judgement, shown, language);
}

std::string refusalText(const bankdata::Judgement &judgement, FileShown shown, Language language)
{
    const bool german = language == Language::German;
    switch (judgement.verdict) {
    case bankdata::Verdict::Used:
        break;
    case bankdata::Verdict::NotTxt:
        return german ? "der Name endet nicht auf .txt" : "the name does not end in .txt";
    case bankdata::Verdict::Unreadable:
        return german ? "nicht lesbar" : "cannot be read";
    case bankdata::Verdict::Empty:
        return german ? "leer" : "empty";
    case bankdata::Verdict::SavedAsUtf8:
        return german ? "als UTF-8 gespeichert, nicht in ISO 8859-1 wie von der Bundesbank" : "saved as UTF-8, not in the Bundesbank's ISO 8859-1";
    case bankdata::Verdict::BadLine:
        return (german ? "Zeile " : "line ") + std::to_string(judgement.line) + (german ? " ist kein Datensatz" : " is not a record");
    case bankdata::Verdict::Older:
        return (german ? "\u00e4lter als die eingebauten Bankdaten vom " : "older than the built-in bank data of ") + dateText(judgement.olderThan, language);
    case bankdata::Verdict::NotYetValid:
        return validFromText(judgement.file.edition, language);
    case bankdata::Verdict::NewerFileUsed:
        return (german ? "die neuere Datei " : "the newer file ") + shownFile(judgement.newerFile, shown) + (german ? " gilt" : " is used");
    }
    return {};
}

std::string_view undatedFileAdvice(Language language)
{
    return language == Language::German
        ? "Der Dateiname nennt kein Datum: bitte den Namen der Bundesbank mit Datum behalten (etwa blz_2026_12_08.txt), damit der Stand bekannt ist."
        : "The file's name has no date: please keep the Bundesbank's dated name (such as blz_2026_12_08.txt), so that the edition is known.";
}

} // namespace account
