// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "textfitter.h"

namespace
{
constexpr qreal reserve = 1; // for kerning, which the sum of the advances leaves out
const QChar ellipsis(0x2026);
} // namespace

TextFitter::TextFitter(const QFont &font)
    : m_metrics(font)
{
    m_advances.fill(-1);
}

qreal TextFitter::advance(QChar c) const
{
    if (c.unicode() >= m_advances.size())
        return m_metrics.horizontalAdvance(c);
    qreal &known = m_advances[c.unicode()];
    if (known < 0)
        known = m_metrics.horizontalAdvance(c);
    return known;
}

qreal TextFitter::width(QStringView text) const
{
    qreal sum = 0;
    for (const QChar c : text)
        sum += advance(c);
    return sum;
}

QString TextFitter::elideRight(const QString &text, int width) const
{
    if (this->width(text) <= width - reserve)
        return text;
    const qreal room = width - reserve - advance(ellipsis);
    qreal used = 0;
    qsizetype kept = 0;
    while (kept < text.size() && used + advance(text[kept]) <= room)
        used += advance(text[kept++]);
    // A surrogate pair stays whole or goes whole.
    if (kept > 0 && text[kept - 1].isHighSurrogate())
        --kept;
    return text.left(kept) + ellipsis;
}
