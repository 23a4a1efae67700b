// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Closes "window" the ordinary way (through its close path, which saves) when the process is told
// to end: SIGTERM at the end of a desktop session, SIGHUP when its terminal goes, SIGINT for
// Ctrl+C. After the first of them the signals take their default course again, so that a second
// one ends a program that hangs. Does nothing where there are no such signals (Windows).
void closeOnTermination(QWidget *window);
