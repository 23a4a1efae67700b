// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "frmmain.h"
#include "sessionend.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmMain window;
    closeOnTermination(&window);
    window.show();
    return app.exec();
}
