// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// Gives tool tips on Windows the look of Windows' own, black text on white in the application's
// font, whatever colours and face the system reports for them (Wine reports light grey and a serif
// face); elsewhere leaves the platform's look. Call after the QApplication exists.
void useWindowsToolTipLook();
