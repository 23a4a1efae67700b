// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "sessionend.h"

#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace
{

constexpr int kSignals[] = { SIGTERM, SIGHUP, SIGINT };

// A signal handler may do next to nothing: it writes one byte, and the event loop, which watches
// the other end, does the rest (the way Qt's documentation shows for Unix signals).
int signalSocket[2] = { -1, -1 };

extern "C" void onTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

// Gives the signals that were not ignored at start (nohup ignores SIGHUP, a shell SIGINT for
// programs in the background) to "handler".
void handleTermination(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

} // namespace
#endif

void closeOnTermination(QWidget *window)
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return;
    // Not handed on to the programs this one starts.
    for (const int end : signalSocket)
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    auto *notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalSocket[1], &byte, 1);
        notifier->setEnabled(false);
        handleTermination(SIG_DFL);
        window->close();
    });
    handleTermination(onTermination);
#else
    Q_UNUSED(window);
#endif
}
