// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "columns.h"

#include "asciitext.h"
#include "words.h"

#include <algorithm>
#include <span>

namespace conversion
{

namespace
{

// The header names that the columns are found by, as `comparable` writes them: "Konto-Nr." and
// "Konto Nr" are both "kontonr".
constexpr std::string_view bankCodeNames[] = { "blz", "bankleitzahl", "bankcode" };
constexpr std::string_view accountNames[] = { "konto", "kontonummer", "kontonr", "kto", "ktonr", "account", "accountnumber" };
constexpr std::string_view englishNames[] = { "bankcode", "account", "accountnumber" };
// The names in the error when a column is not found, as people write them.
constexpr std::string_view bankCodeNamesShown[] = { "BLZ", "Bankleitzahl", "bank code" };
constexpr std::string_view accountNamesShown[] = { "Konto", "Kontonummer", "Konto-Nr.", "Kto", "account", "account number" };

// The header names that an existing column of each added column goes by: such a column is filled
// instead of added again.
constexpr std::string_view ibanNames[] = { "iban", "ibannummer" };
constexpr std::string_view bicNames[] = { "bic", "swift", "swiftbic" };
constexpr std::string_view bankNames[] = { "bank", "bankname", "kreditinstitut" };
constexpr std::string_view noteNames[] = { "hinweis", "note" };
constexpr std::span<const std::string_view> addedNames[addedCount] = { ibanNames, bicNames, bankNames, noteNames };

// A header name as it is compared: small letters, without blanks, dots and hyphens.
std::string comparable(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c != ' ' && c != '\t' && c != '.' && c != '-')
            text += text::toSmall(c);
    }
    return text;
}

// Returns whether "names" holds "name", a header name as `comparable` writes it.
bool contains(std::span<const std::string_view> names, std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }

// Returns the column that "given" names by its number (from 1), nullopt when it is no number.
std::optional<std::size_t> columnNumber(std::string_view given)
{
    std::size_t number = 0;
    if (given.empty() || given.size() > 6 || !text::allDigits(given))
        return std::nullopt;
    for (const char c : given)
        number = number * 10 + std::size_t(c - '0');
    return number >= 1 ? std::optional<std::size_t>(number - 1) : std::nullopt;
}

struct Column {
    std::optional<std::size_t> index;
    std::string error;
};

// Finds the column that "given" names (a header name, else a number from 1), or without it the
// first one with one of the names "known" (shown as "shown"); "what" and "option" name it in the
// error, which is in German when "german".
Column findColumn(const std::vector<std::string> &header, std::string_view given, std::span<const std::string_view> known,
    std::span<const std::string_view> shown, std::string_view what, std::string_view option, bool german)
{
    if (!given.empty()) {
        if (const auto match = std::find(header.begin(), header.end(), comparable(given)); match != header.end())
            return { std::size_t(match - header.begin()), {} };
        if (const std::optional<std::size_t> number = columnNumber(given); number && *number < header.size())
            return { number, {} };
        return { {}, std::string(option) + (german ? ": die Kopfzeile hat keine Spalte \"" : ": the header has no column \"") + std::string(given) + "\"" };
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (contains(known, header[i]))
            return { i, {} };
    }
    std::string names;
    for (const std::string_view name : shown)
        names += (names.empty() ? "" : ", ") + std::string(name);
    if (german)
        names.replace(names.rfind(", "), 2, " oder ");
    else
        names.insert(names.rfind(", ") + 1, " or");
    if (german)
        return { {}, "die Kopfzeile hat keine Spalte f\u00fcr " + std::string(what) + " (" + names + "); mit " + std::string(option) + " benennen" };
    return { {}, "the header has no " + std::string(what) + " column (" + names + "); name it with " + std::string(option) };
}

// Returns whether the header name "name" (as `comparable` writes it) is a bank code: the first
// row of a file without a header.
bool looksLikeData(const std::string &name) { return name.size() == 8 && text::allDigits(name); }

} // namespace

bool ColumnPlan::fillsColumns() const
{
    return std::any_of(filled.begin(), filled.end(), [](int added) { return added >= 0; });
}

std::size_t ColumnPlan::fieldsNeeded() const { return ibansOnly ? *givenIban + 1 : std::max(bankCode, account) + 1; }

PlannedColumns planColumns(const std::vector<std::string> &fields, std::uint64_t line, const ColumnChoice &choice, account::Language runLanguage)
{
    const bool german = runLanguage == account::Language::German;
    const auto failed = [](std::string message) { return PlannedColumns { std::nullopt, std::move(message) }; };
    ColumnPlan plan;
    plan.width = fields.size();
    std::vector<std::string> header;
    if (!choice.noHeader)
        std::transform(fields.begin(), fields.end(), std::back_inserter(header), comparable);

    // A file with an IBAN column and neither a bank code nor an account column (nor choices naming
    // them): its IBANs are checked, and its rows get their banks.
    const auto ibanColumn = std::find_if(header.begin(), header.end(), [](const std::string &name) { return contains(ibanNames, name); });
    plan.ibansOnly = !choice.noHeader && choice.bankColumn.empty() && choice.accountColumn.empty() && ibanColumn != header.end()
        && std::none_of(header.begin(), header.end(), [](const std::string &name) { return contains(bankCodeNames, name) || contains(accountNames, name); });
    if (choice.noHeader) {
        const std::optional<std::size_t> bankNumber = columnNumber(choice.bankColumn);
        const std::optional<std::size_t> accountNumber = columnNumber(choice.accountColumn);
        if (!bankNumber || !accountNumber)
            return failed(german ? "--no-header braucht --bank-column und --account-column als Nummern (ab 1)"
                                 : "--no-header needs --bank-column and --account-column as numbers (from 1)");
        plan.bankCode = *bankNumber;
        plan.account = *accountNumber;
    } else if (plan.ibansOnly) {
        // Past the header's columns, where no column of the file is taken for them.
        plan.bankCode = plan.width;
        plan.account = plan.width + 1;
    } else {
        const Column bankColumn
            = findColumn(header, choice.bankColumn, bankCodeNames, bankCodeNamesShown, german ? "die Bankleitzahl" : "bank code", "--bank-column", german);
        const Column accountColumn
            = findColumn(header, choice.accountColumn, accountNames, accountNamesShown, german ? "das Konto" : "account", "--account-column", german);
        // A bank code where the header should be: the file has none, and its first row would be lost.
        const bool firstRowIsData = bankColumn.index ? looksLikeData(header[*bankColumn.index]) : std::any_of(header.begin(), header.end(), looksLikeData);
        if (firstRowIsData) {
            std::string message = german ? "Zeile " : "line ";
            message += std::to_string(line);
            return failed(message
                + (german ? " sieht wie Daten aus, nicht wie eine Kopfzeile; eine Datei ohne Kopfzeile mit --no-header und den Spalten als Nummern umwandeln"
                          : " looks like data, not like a header; convert a file without a header with --no-header and the columns by number"));
        }
        if (!bankColumn.index)
            return failed(bankColumn.error);
        if (!accountColumn.index)
            return failed(accountColumn.error);
        plan.bankCode = *bankColumn.index;
        plan.account = *accountColumn.index;
    }
    if (plan.bankCode == plan.account)
        return failed(
            german ? "Bankleitzahl und Kontonummer k\u00f6nnen nicht dieselbe Spalte sein" : "the bank code and the account number cannot be the same column");

    // English headers: a column found by an English name, and none by a German one.
    const auto english = [&header](std::size_t i) { return i < header.size() && contains(englishNames, header[i]); };
    const auto germanName
        = [&](std::size_t i) { return i < header.size() && (contains(bankCodeNames, header[i]) || contains(accountNames, header[i])) && !english(i); };
    const bool englishHeader = (english(plan.bankCode) || english(plan.account)) && !germanName(plan.bankCode) && !germanName(plan.account);
    plan.language = choice.wordsInFile ? *choice.wordsInFile : englishHeader ? account::Language::English : account::Language::German;

    // Columns the header already has are filled; the others are added after the header's.
    plan.filled.assign(header.size(), -1);
    for (int added = 0; added < addedCount; ++added) {
        // A file of IBANs alone keeps them as they are: its IBAN column is neither added nor filled.
        if (plan.ibansOnly && added == Iban)
            continue;
        const auto existing = std::find_if(header.begin(), header.end(), [added](const std::string &name) { return contains(addedNames[added], name); });
        const std::size_t index = std::size_t(existing - header.begin());
        if (existing != header.end() && plan.filled[index] < 0 && index != plan.bankCode && index != plan.account)
            plan.filled[index] = added;
        else
            plan.appended.push_back(Added(added));
    }
    if (plan.ibansOnly)
        plan.givenIban = std::size_t(ibanColumn - header.begin());
    else if (const auto given = std::find(plan.filled.begin(), plan.filled.end(), int(Iban)); given != plan.filled.end())
        plan.givenIban = std::size_t(given - plan.filled.begin());
    return { plan, {} };
}

} // namespace conversion
