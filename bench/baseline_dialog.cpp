// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The start-up baseline: a Qt dialog of the window's size with one label and one line edit, which
// pays the font set-up that any window with text pays.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(273, 153);
    QLabel label(QStringLiteral("Bankleitzahl:"), &dialog);
    label.move(12, 14);
    QLineEdit edit(&dialog);
    edit.setGeometry(12, 32, 89, 22);
    dialog.show();
    return app.exec();
}
