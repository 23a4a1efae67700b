// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "screenplace.h"

#include <algorithm>

namespace
{

// The width of title bar that a mouse can surely grab: a window needs no more than this, or its
// whole width, on one screen.
constexpr int kGripWidth = 64;

// The area of the part of "a" that lies on "b".
qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

int fitted(int start, int length, int areaStart, int areaLength)
{
    return length >= areaLength ? areaStart : std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint reachablePosition(QPoint saved, QSize frameSize, int titleHeight, const QList<QRect> &available, QPoint fallback)
{
    const QRect titleBar(saved, QSize(frameSize.width(), std::max(titleHeight, 1)));
    const int grip = std::min(kGripWidth, frameSize.width());
    for (const QRect &area : available) {
        const QRect onArea = titleBar.intersected(area);
        if (onArea.height() == titleBar.height() && onArea.width() >= grip)
            return saved;
    }
    const QRect frame(saved, frameSize);
    const QRect *best = nullptr;
    for (const QRect &area : available)
        if (overlap(frame, area) > (best ? overlap(frame, *best) : 0))
            best = &area;
    if (!best)
        return fallback;
    return { fitted(saved.x(), frameSize.width(), best->x(), best->width()), fitted(saved.y(), frameSize.height(), best->y(), best->height()) };
}
