// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "bankdata.h"

#include <filesystem>
#include <functional>
#include <optional>

// A newer bank code file of the Bundesbank that the user puts into the program's data folder
// takes the place of the built-in table, for the window and the command line alike.
namespace bankdata
{

// Returns the table of the newest bank code file (*.txt, the newest by the date in its name, else
// by its modification date) in "folder", when that file reads without a bad line and is not older
// than the data of "builtIn"; otherwise nothing, and the built-in table stays.
std::optional<Table> readUserBankFile(const std::filesystem::path &folder, const Table &builtIn);

// Returns the user's data folder of the program, where such a file goes, from the environment
// variables that "variable" gives by name (nullptr when unset): $XDG_DATA_HOME/Kestmoor/Quindle,
// else $HOME/.local/share/Kestmoor/Quindle (on Windows %APPDATA%\Kestmoor\Quindle), the folder
// the window finds as Qt's generic data location; empty when the environment names none.
std::filesystem::path userDataFolder(const std::function<const char *(const char *)> &variable);

// The same from the process's environment.
std::filesystem::path userDataFolder();

} // namespace bankdata
