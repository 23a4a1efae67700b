// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

class QIcon;
class QImage;

// The program's icon: a white bank building with a gold bar on a blue tile, drawn pixel-exact at
// 16, 32 and 48 pixels.
QIcon appIcon();

// The icon drawn at "size" pixels.
QImage appIconImage(int size);
