// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFontMetricsF>
#include <QString>

#include <array>

// Fits a text into a width in one font, ending it with "…" where it is too wide, from the advances
// of its characters. The advances of the Latin-1 characters are measured once and kept: with
// QFontMetrics::elidedText, which lays the whole text out anew on every call, the bank line, the
// note line and the paper form made one Change 24.5 us instead of 9.4 us (goal < 10;
// bench/keystroke_bench, 2026-12-13). Kerning is left out, so a pixel is kept in reserve.
class TextFitter
{
public:
    explicit TextFitter(const QFont &font);

    // Returns the width of "text" in pixels.
    qreal width(QStringView text) const;

    // Returns "text" when it fits into "width" pixels, else its longest start that fits with "…".
    QString elideRight(const QString &text, int width) const;

private:
    qreal advance(QChar c) const;

    QFontMetricsF m_metrics;
    mutable std::array<qreal, 256> m_advances; // of the Latin-1 characters; below 0 until measured
};
