// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "progver.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{

QtMessageHandler previousHandler = nullptr;

// Passes every message on, except the fatal one of a platform that could not start: Qt aborts
// after it, so the program ends here with its own message.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    // Qt's own words follow, for a cause that is not the display (a platform plugin that fails).
#ifdef Q_OS_WIN
    std::fprintf(stderr, "quindle: cannot start: %s\n", qPrintable(message));
#else
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "quindle: no display found: cannot connect to %s\n(%s)\n",
        display.isEmpty() ? ("WAYLAND_DISPLAY=" + wayland).constData() : ("DISPLAY=" + display).constData(), qPrintable(message));
#endif
    std::fflush(stderr);
    std::_Exit(1);
}

constexpr const char *kUsage = "Usage: quindle [--help | --version]\n";

constexpr const char *kHelp = "Computes the IBAN of a German bank account while you type, in a small window.\n"
                              "\n"
                              "  -h, --help     show this help and end\n"
                              "      --version  show the version and end\n";

} // namespace

CommandLine readCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return {};
    const std::string_view option = argv[1];
    // "/?" as Windows programs take it.
    const bool help = option == "--help" || option == "-h" || option == "/?";
    const bool version = option == "--version";
    const bool serveClipboard = option == "--serve-clipboard";
    if (!help && !version && !serveClipboard) {
        std::fprintf(stderr, "quindle: unknown argument '%s'\n%sTry 'quindle --help' for more.\n", argv[1], kUsage);
        return { Mode::Window, 2 };
    }
    if (argc > 2) {
        std::fprintf(stderr, "quindle: unexpected argument '%s'\n%s", argv[2], kUsage);
        return { Mode::Window, 2 };
    }
    if (help) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return { Mode::Window, 0 };
    }
    if (version) {
        // The version as the window's title shows it.
        std::printf("Quindle %s\n", QString::fromStdU16String(version::ProgVer()).toLocal8Bit().constData());
        return { Mode::Window, 0 };
    }
    return { Mode::ServeClipboard, std::nullopt };
}

bool displayFound()
{
#ifdef Q_OS_LINUX
    // Without a display Qt would abort (with a core dump) when it starts.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("quindle: no display found: set DISPLAY or WAYLAND_DISPLAY\n", stderr);
        return false;
    }
#endif
    return true;
}

UnreachableDisplayGuard::UnreachableDisplayGuard() { previousHandler = qInstallMessageHandler(endWithoutDisplay); }

UnreachableDisplayGuard::~UnreachableDisplayGuard() { qInstallMessageHandler(previousHandler); }
