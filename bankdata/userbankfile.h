// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "bankdata.h"

#include <filesystem>
#include <optional>

// A newer bank code file of the Bundesbank that the user puts into the program's data folder
// takes the place of the built-in table, for the window and the command line alike.
namespace bankdata
{

// Returns the table of the newest bank code file (*.txt, the newest by the date in its name, else
// by its modification date) in "folder", when that file reads without a bad line and is not older
// than the data of "builtIn"; otherwise nothing, and the built-in table stays.
std::optional<Table> readUserBankFile(const std::filesystem::path &folder, const Table &builtIn);

} // namespace bankdata
