// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The window's voice for screen readers. On Linux it is a notification, never painted, that each
// `say` makes appear anew with its words: Qt 6.4 has no announcement event, and what it tells
// AT-SPI of a changed name or description carries no text that Orca could speak (and Orca speaks
// those only for the focused control), but Orca speaks a notification that shows, wherever the
// focus is. It has no parent: Orca reads a notification's windows and their labels before it. On
// Windows, where Qt 6.4 passes neither on to UI Automation, the window raises a UI Automation
// notification with the words, which Narrator and NVDA speak.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    // Speaks for "window", which it outlives not.
    explicit Announcer(QWidget *window);

    // Has a screen reader say "words" now; nothing where "words" is empty.
    void say(const QString &words);

private:
    QWidget *const m_window;
};
