// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// What the program does before Qt starts: it answers --help and --version on the terminal in the
// user's language, refuses what it does not know with its usage and status 2, takes a file to
// convert, and ends with a plain message and status 1 where there is no display to show its window on.

// What the command line asks for, when the program is to go on.
enum class Mode {
    Window, // no arguments
    ServeClipboard, // internal: keep a copied text on the clipboard after the window has ended
};

// Returns the mode that the arguments "argc"/"argv" ask for, or the exit status when the program
// has answered (help, version) or refused them (usage on standard error, status 2).
struct CommandLine {
    Mode mode = Mode::Window;
    std::string file; // a CSV file to convert (UTF-8 on Windows too), given as the argument
    std::optional<int> exitStatus;
};
CommandLine readCommandLine(int argc, char *argv[]);

// Returns whether a display server is named (DISPLAY or WAYLAND_DISPLAY) where the platform needs
// one (Linux, unless QT_QPA_PLATFORM names a platform without a display); otherwise writes the
// message that says so to standard error and returns false.
bool displayFound();

// While an object of this class lives (around the construction of the application), a display
// that is named but cannot be reached ends the program with the message that no display was found
// and status 1, where Qt would abort.
class UnreachableDisplayGuard
{
public:
    UnreachableDisplayGuard();
    ~UnreachableDisplayGuard();
    UnreachableDisplayGuard(const UnreachableDisplayGuard &) = delete;
    UnreachableDisplayGuard &operator=(const UnreachableDisplayGuard &) = delete;
};
