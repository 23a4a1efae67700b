// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "clipboardkeeper.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#ifdef QUINDLE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>

namespace
{

// The text travels in the server's environment, which only its user can read (unlike arguments).
constexpr const char *kTextVariable = "QUINDLE_CLIPBOARD_TEXT";

#ifdef QUINDLE_XCB
// Returns whether a clipboard manager owns the CLIPBOARD_MANAGER selection of the X display.
bool clipboardManagerRuns()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const char name[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return owned;
}
#endif

// Ends "loop" as soon as another program takes the clipboard (or clears it). Qt reports only
// other programs' changes (ours came before), and a change while it still counts the clipboard as
// ours is one too: a clear followed by a new owner can leave it counting so.
void quitOnClipboardChange(QEventLoop *loop)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, loop, [loop](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            loop->quit();
    });
}

} // namespace

void keepClipboardAfterExit()
{
#ifdef QUINDLE_XCB
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !clipboard->ownsClipboard() || clipboard->text().isEmpty())
        return;
    if (clipboardManagerRuns())
        return; // Qt hands the clipboard over as the application ends
    QProcess server;
    server.setProgram(QCoreApplication::applicationFilePath());
    server.setArguments({ QStringLiteral("--serve-clipboard") });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kTextVariable), clipboard->text());
    server.setProcessEnvironment(environment);
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    if (!server.startDetached())
        return;
    // Until the server owns the clipboard, this program serves it: so it is never empty between.
    QEventLoop handedOver;
    quitOnClipboardChange(&handedOver);
    QTimer::singleShot(2000, &handedOver, &QEventLoop::quit);
    handedOver.exec();
#endif
}

int serveClipboard(int &argc, char *argv[])
{
#ifndef QUINDLE_XCB
    return 1;
#endif
    const QByteArray text = qgetenv(kTextVariable);
    qunsetenv(kTextVariable);
    // No window, and no part in the session: the session manager never waits for it.
    qunsetenv("SESSION_MANAGER");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromLocal8Bit(text));
    if (text.isEmpty() || !clipboard->ownsClipboard())
        return 1;
    QEventLoop served;
    quitOnClipboardChange(&served);
    served.exec();
    return 0;
}
