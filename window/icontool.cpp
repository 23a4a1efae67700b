// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Writes the program's icon, as drawn by appIconImage(), into the PNGs of the desktop's icon
// theme. (The Windows icon group is rendered from data/quindle.svg by the build.)
// Usage: quindle_icons OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "appicon.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindle_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    bool written = true;
    for (const int size : { 16, 32, 48, 64, 128 })
        written = appIconImage(size).save(folder.filePath(QStringLiteral("quindle-%1.png").arg(size))) && written;
    return written ? 0 : 1;
}
