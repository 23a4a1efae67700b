// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Writes the program's icon, as drawn by appIconImage(), into the files that installing needs:
// PNGs for the desktop's icon theme and the Windows icon group (32 x 32 in 2 colours, 32 x 32 and
// 16 x 16 in 16 colours, each with a transparency mask).
// Usage: quindle_icons OUTPUT_FOLDER
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "appicon.h"

#include <cstdio>
#include <vector>

namespace
{

// The standard 16-colour palette of Windows; its first two entries serve the 2-colour image.
const QRgb kPalette16[16] = { 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff,
    0xff00ff, 0x00ffff, 0xffffff };

int nearest16(QRgb pixel)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = qRed(pixel) - qRed(kPalette16[i]), dg = qGreen(pixel) - qGreen(kPalette16[i]), db = qBlue(pixel) - qBlue(kPalette16[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int nearest2(QRgb pixel) { return qGray(pixel) < 128 ? 0 : 1; }

struct IconImage {
    int size;
    int bitsPerPixel; // 1 or 4
};

// One image of the icon group as the ICO format stores it: a bitmap header, the palette, the
// colour rows and the AND mask (1 = transparent), both bottom-up and padded to four bytes.
QByteArray iconImageData(const IconImage &spec)
{
    const QImage image = appIconImage(spec.size);
    const int colours = 1 << spec.bitsPerPixel;
    const int colourStride = ((spec.size * spec.bitsPerPixel + 31) / 32) * 4;
    const int maskStride = ((spec.size + 31) / 32) * 4;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(spec.size) << qint32(spec.size * 2) << quint16(1) << quint16(spec.bitsPerPixel) << quint32(0)
        << quint32((colourStride + maskStride) * spec.size) << qint32(0) << qint32(0) << quint32(colours) << quint32(0);
    for (int i = 0; i < colours; ++i) {
        const QRgb colour = colours == 2 ? (i == 0 ? 0x000000 : 0xffffff) : kPalette16[i];
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    for (int y = spec.size - 1; y >= 0; --y) {
        std::vector<quint8> row(colourStride, 0);
        for (int x = 0; x < spec.size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int index = qAlpha(pixel) < 128 ? 0 : (colours == 2 ? nearest2(pixel) : nearest16(pixel));
            if (spec.bitsPerPixel == 1)
                row[x / 8] |= quint8(index << (7 - x % 8));
            else
                row[x / 2] |= quint8(index << (x % 2 ? 0 : 4));
        }
        out.writeRawData(reinterpret_cast<const char *>(row.data()), int(row.size()));
    }
    for (int y = spec.size - 1; y >= 0; --y) {
        std::vector<quint8> row(maskStride, 0);
        for (int x = 0; x < spec.size; ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] |= quint8(1 << (7 - x % 8));
        out.writeRawData(reinterpret_cast<const char *>(row.data()), int(row.size()));
    }
    return data;
}

bool writeIco(const QString &path)
{
    const IconImage images[] = { { 32, 1 }, { 32, 4 }, { 16, 4 } };
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(std::size(images));
    std::vector<QByteArray> blobs;
    quint32 offset = 6 + 16 * quint32(std::size(images));
    for (const IconImage &image : images) {
        blobs.push_back(iconImageData(image));
        out << quint8(image.size) << quint8(image.size) << quint8(image.bitsPerPixel == 1 ? 2 : 16) << quint8(0) << quint16(1) << quint16(image.bitsPerPixel)
            << quint32(blobs.back().size()) << offset;
        offset += quint32(blobs.back().size());
    }
    for (const QByteArray &blob : blobs)
        out.writeRawData(blob.constData(), int(blob.size()));
    QFile ico(path);
    return ico.open(QIODevice::WriteOnly) && ico.write(file) == file.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindle_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    bool written = writeIco(folder.filePath(QStringLiteral("quindle.ico")));
    for (const int size : { 16, 32, 48, 64, 128 })
        written = appIconImage(size).save(folder.filePath(QStringLiteral("quindle-%1.png").arg(size))) && written;
    return written ? 0 : 1;
}
