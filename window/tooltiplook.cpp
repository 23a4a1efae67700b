// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "tooltiplook.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

void useWindowsToolTipLook()
{
#ifdef Q_OS_WIN
    QPalette palette = QToolTip::palette();
    for (const QPalette::ColorRole role : { QPalette::ToolTipBase, QPalette::Window, QPalette::Base })
        palette.setColor(role, Qt::white);
    for (const QPalette::ColorRole role : { QPalette::ToolTipText, QPalette::WindowText, QPalette::Text })
        palette.setColor(role, Qt::black);
    QToolTip::setPalette(palette);
    QToolTip::setFont(QApplication::font());
#endif
}
