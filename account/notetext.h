// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "account.h"

#include <string>

// The words for the notes of an answer, in German and English, for the window and the command
// line alike.
namespace account
{

enum class Language { German, English };

// Returns the text (UTF-8) of note "note" of answer "answer", with the bank data's editions
// "edition", in language "language".
std::string noteText(const Answer &answer, Note note, const bankdata::Edition &edition, Language language);

// Appends the text of `noteText` for "answer", "note", "edition" and "language" to "text", whose
// buffer a caller with many answers keeps from one to the next.
void appendNoteText(std::string &text, const Answer &answer, Note note, const bankdata::Edition &edition, Language language);

// Returns a date YYYY-MM-DD as the language "language" writes it (German: DD.MM.YYYY).
std::string dateText(std::string_view isoDate, Language language);

// Returns a rule number (rule * 100 + version) as its four-digit rule ("0005" for 503).
std::string ruleNumber(int rule);

} // namespace account
