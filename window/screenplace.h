// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window whose saved top-left corner (of its frame) is "saved" and whose frame is
// "frameSize" opens, given the "available" areas of the screens (each without its taskbar or
// panels) and its title bar's "titleHeight": where it was saved when enough of its title bar lies
// on one area to grab it with the mouse, else moved into the area that shows most of it, whole
// where it fits; at "fallback" when no area shows any of it.
QPoint reachablePosition(QPoint saved, QSize frameSize, int titleHeight, const QList<QRect> &available, QPoint fallback);
