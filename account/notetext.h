// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// TEMPORARY PLACEHOLDER on the cli branch only (see account.h).

#include "account.h"

#include <string>

namespace account
{

enum class Language { German, English };

std::string noteText(const Answer &answer, Note note, const bankdata::Edition &edition, Language language);
std::string ruleNumber(int rule);

} // namespace account
