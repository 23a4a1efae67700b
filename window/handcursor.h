// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

class QCursor;
class QImage;

// The buttons' pointer: a hand pointing upwards with its index finger, 32 x 32 pixels in black and
// white with transparency, its hot spot at the fingertip (column 5, row 0).
QCursor handCursor();

// The same picture as an image (black, white and transparent pixels), to look at and to test.
QImage handCursorImage();
