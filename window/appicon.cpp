// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "appicon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

QImage appIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Proportions on a 16-unit grid, so that every edge falls on whole pixels at 16, 32 and 48.
    const int u = size / 16;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x5f, 0xa8));
    painter.drawRect(0, u, size, size - 2 * u);
    painter.drawRect(u, 0, size - 2 * u, size);

    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({ QPoint(8 * u, 2 * u), QPoint(14 * u, 5 * u), QPoint(2 * u, 5 * u) })); // roof
    painter.drawRect(2 * u, 5 * u, 12 * u, u); // architrave
    for (int column = 0; column < 3; ++column)
        painter.drawRect((3 + 4 * column) * u, 7 * u, 2 * u, 5 * u);
    painter.drawRect(2 * u, 12 * u, 12 * u, u); // base
    painter.setBrush(QColor(0xf2, 0xb7, 0x05));
    painter.drawRect(2 * u, 13 * u + (u > 1 ? u / 2 : 0), 12 * u, u); // gold step
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48 })
        icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}
