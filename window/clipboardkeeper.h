// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// Keeps the text that the program copied on the clipboard after its window has ended.
//
// On X11 the clipboard is served by the program that owns it, so it would empty as the program
// ends. Where a clipboard manager runs, Qt hands the clipboard to it as the application ends.
// Where none runs, the program starts itself again as a small server without a window
// (quindle --serve-clipboard, the text in its environment), which owns the clipboard until
// another program takes it, and then ends; a newer server takes it from an older one, which so
// ends as well. The server ends with the X connection (the session), and on SIGTERM or SIGHUP.
// Elsewhere nothing is needed: Windows keeps the clipboard's contents when their owner ends (Qt
// flushes them to the system), and on Wayland the compositor decides, as for every program.

// Starts the server where it is needed, and waits (a moment at most) until it owns the clipboard.
// Called after the event loop has ended, while the application still exists.
void keepClipboardAfterExit();

// The server: owns the clipboard with the text handed to it until another program takes the
// clipboard. Takes the program's "argc" and "argv"; returns the exit status.
int serveClipboard(int &argc, char *argv[]);
