// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The cost of a painted keystroke in the account box of the real window, beside the same
// keystrokes in a plain QLineEdit of an otherwise empty dialog, alternating in blocks within one
// run. The bank code is a Commerzbank one (23040022), so every key is a German account under an
// IBAN rule: bank lookup, rule, check digits, both forms, the bank and note lines. Every key
// changes the text (digits up to nine, then as many Backspaces, so the focus never moves on), and
// the pending paint runs after each key. Also reported: the keystroke alone, without painting,
// which is the work of one Change.
// Usage: keystroke_bench [KEYS]   (default 100000; run with QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "frmmain.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// Types "keys" keys into "box"; returns the nanoseconds it took.
qint64 typeKeys(QLineEdit *box, long keys, bool paint)
{
    static const Qt::Key digits[] = { Qt::Key_1, Qt::Key_0, Qt::Key_4, Qt::Key_4, Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_2, Qt::Key_3 };
    QElapsedTimer timer;
    timer.start();
    for (long i = 0; i < keys; ++i) {
        const long step = i % 18;
        QTest::keyClick(box, step < 9 ? digits[step] : Qt::Key_Backspace);
        if (paint)
            QCoreApplication::processEvents(); // the update request: paint and flush
    }
    return timer.nsecsElapsed();
}

void showAndFocus(QWidget *window, QLineEdit *box)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
        std::exit(1);
    box->setFocus();
    box->clear();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const long keys = argc > 1 ? std::atol(argv[1]) : 100000;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    frmMain window([] { return std::u16string(u"de"); });
    window.findChild<QLineEdit *>(QStringLiteral("tBLZ"))->setText(QStringLiteral("23040022"));
    QLineEdit *account = window.findChild<QLineEdit *>(QStringLiteral("tKNO"));
    QDialog plainDialog;
    QLineEdit plainBox(&plainDialog);
    plainDialog.resize(window.size());

    // Alternate in blocks, so that both see the same state of the machine.
    const int blocks = 10;
    const long perBlock = keys / blocks;
    qint64 windowPainted = 0, plainPainted = 0, windowUnpainted = 0, plainUnpainted = 0;
    for (int block = 0; block < blocks; ++block) {
        showAndFocus(&window, account);
        windowPainted += typeKeys(account, perBlock, true);
        windowUnpainted += typeKeys(account, perBlock / 10, false);
        QCoreApplication::processEvents();
        window.hide();
        showAndFocus(&plainDialog, &plainBox);
        plainPainted += typeKeys(&plainBox, perBlock, true);
        plainUnpainted += typeKeys(&plainBox, perBlock / 10, false);
        QCoreApplication::processEvents();
        plainDialog.hide();
    }
    const double typed = double(perBlock) * blocks;
    const double windowKey = windowPainted / typed / 1000, plainKey = plainPainted / typed / 1000;
    const double windowChange = windowUnpainted / (typed / 10) / 1000, plainChange = plainUnpainted / (typed / 10) / 1000;
    std::printf("painted keystroke: window %.2f us, plain line edit %.2f us, ratio %.2f (goal <= 3)\n", windowKey, plainKey, windowKey / plainKey);
    std::printf("keystroke without painting: window %.2f us, plain line edit %.2f us; one Change %.2f us (goal < 50)\n", windowChange, plainChange,
        windowChange - plainChange);
    return 0;
}
