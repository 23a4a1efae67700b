// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "forms.h"

#include "words.h"

namespace cli
{

namespace
{

std::string_view checkWord(checkdigits::Result result)
{
    switch (result) {
    case checkdigits::Result::Valid:
        return "valid";
    case checkdigits::Result::Invalid:
        return "invalid";
    case checkdigits::Result::NotCheckable:
        return "not checkable";
    case checkdigits::Result::UnknownMethod:
        break;
    }
    return "unknown method";
}

std::string ruleText(int rule)
{
    if (rule < 0)
        return "unknown";
    std::string text = account::ruleNumber(rule) + " (version ";
    text += char('0' + rule % 100 / 10);
    text += char('0' + rule % 10);
    return text + ")";
}

// The lines of --verbose after the IBAN: one "key: value" each.
std::string details(const account::Answer &answer, const bankdata::Edition &edition, account::Language language)
{
    std::string lines = "paper: " + std::string(answer.paper.data(), answer.paper.size()) + "\n";
    if (answer.bank) {
        lines += "bank: " + std::string(answer.bank->name) + "\n";
        lines += "bic: " + std::string(answer.bank->bic) + "\n";
    }
    lines += "rule: " + ruleText(answer.rule) + "\n";
    lines += "check: " + std::string(checkWord(answer.check));
    if (!answer.checkMethod.empty())
        lines += " (method " + std::string(answer.checkMethod) + ")";
    lines += "\n";
    for (int i = 0; i < answer.noteCount; ++i)
        lines += "note: " + account::noteText(answer, answer.notes[i], edition, language) + "\n";
    return lines;
}

} // namespace

int runSingle(const Options &options, const bankdata::Table &table, std::string_view dataText, Io &io)
{
    const account::Language language = options.english ? account::Language::English : account::Language::German;
    std::array<char, 32> bankScratch;
    std::array<char, 32> accountScratch;
    const std::string_view bankCode = cleanNumber(options.bankCode, bankScratch);
    const std::string_view accountNumber = cleanNumber(options.accountNumber, accountScratch);
    if (const InputProblem problem = inputProblem(bankCode, accountNumber); problem != InputProblem::None) {
        const std::string &given = problem == InputProblem::BankCode ? options.bankCode : options.accountNumber;
        io.err("quindle-iban: " + std::string(problemText(problem, account::Language::English)) + ": \"" + given + "\"\n");
        return BadInput;
    }

    const account::Answer answer = account::answer(table, bankCode, accountNumber, io.today);
    const auto text = [&](account::Note note) { return account::noteText(answer, note, table.edition(), language); };
    const NoteSet notes(answer);
    if (!hasIban(answer, notes)) {
        const std::optional<account::Note> reason = notes.accountNote();
        io.err("quindle-iban: " + (reason ? text(*reason) : std::string("no IBAN")) + "\n");
        return NoIban;
    }

    std::string out(answer.iban.data(), answer.iban.size());
    out += '\n';
    if (options.verbose)
        out += details(answer, table.edition(), language) + "data: " + std::string(dataText) + "\n";
    io.out(out);
    // Without --verbose the warnings still reach the user, apart from the script's output.
    if (!options.verbose) {
        std::string warnings;
        for (int i = 0; i < answer.noteCount; ++i) {
            if (answer.notes[i] != account::Note::RuleChangedIban)
                warnings += "quindle-iban: " + text(answer.notes[i]) + "\n";
        }
        if (!warnings.empty())
            io.err(warnings);
    }
    return options.warnCheck && answer.check == checkdigits::Result::Invalid ? CheckWarning : Success;
}

} // namespace cli
