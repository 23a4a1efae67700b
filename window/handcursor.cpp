// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "handcursor.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>

#include <array>
#include <string_view>

namespace
{

// "X" black outline, "." white fill, blank transparent; rows shorter than 32 end in transparency.
constexpr std::array<std::string_view, 22> kHand = {
    "     XX",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..XXX",
    "    X..X..XXX",
    "    X..X..X..XX",
    "    X..X..X..X.X",
    "XXX X..X..X..X..X",
    "X..XX..........XX",
    "X...X...........X",
    " X..X...........X",
    "  X.............X",
    "  X.............X",
    "   X............X",
    "   X...........X",
    "    X..........X",
    "    X.........X",
    "     X........X",
    "     X........X",
    "     XXXXXXXXXX",
};

constexpr int kSize = 32;
constexpr int kHotSpotX = 5;
constexpr int kHotSpotY = 0;

// An image of "kHand" with "ink" for outline pixels, "paper" for fill pixels and "clear" elsewhere.
QImage paintHand(QRgb ink, QRgb paper, QRgb clear)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(clear);
    for (int y = 0; y < int(kHand.size()); ++y)
        for (int x = 0; x < int(kHand[y].size()); ++x) {
            if (kHand[y][x] == 'X')
                image.setPixel(x, y, ink);
            else if (kHand[y][x] == '.')
                image.setPixel(x, y, paper);
        }
    return image;
}

} // namespace

QImage handCursorImage() { return paintHand(qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 0)); }

QCursor handCursor()
{
    // A two-colour cursor: the bitmap is set (black) on the outline, the mask on outline and fill.
    QImage outline(kSize, kSize, QImage::Format_MonoLSB);
    QImage shape(kSize, kSize, QImage::Format_MonoLSB);
    for (QImage *image : { &outline, &shape }) {
        image->setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
        image->fill(0);
    }
    for (int y = 0; y < int(kHand.size()); ++y)
        for (int x = 0; x < int(kHand[y].size()); ++x) {
            outline.setPixel(x, y, kHand[y][x] == 'X' ? 1 : 0);
            shape.setPixel(x, y, kHand[y][x] == ' ' ? 0 : 1);
        }
    return QCursor(QBitmap::fromImage(outline), QBitmap::fromImage(shape), kHotSpotX, kHotSpotY);
}
