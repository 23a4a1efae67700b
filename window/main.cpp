// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTimer>

#include "clipboardkeeper.h"
#include "commandline.h"
#include "frmmain.h"
#include "sessionend.h"
#include "tooltiplook.h"

#include <optional>

int main(int argc, char *argv[])
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (!displayFound())
        return 1;
    if (commandLine.mode == Mode::ServeClipboard)
        return serveClipboard(argc, argv);
    std::optional<UnreachableDisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    useWindowsToolTipLook();
    frmMain window;
    closeOnTermination(&window);
    window.show();
    // A file given to the program (opened with it, or dropped on it on Windows) is converted; its
    // name comes from Qt, in Unicode on every system.
    if (!commandLine.file.empty())
        QTimer::singleShot(0, &window, [&window] { window.convertFile(QCoreApplication::arguments().value(1)); });
    const int status = app.exec();
    keepClipboardAfterExit();
    return status;
}
