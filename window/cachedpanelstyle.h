// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The platform's style, with the panel of a line edit drawn once per size and state and then
// copied from a pixmap. The window repaints two boxes on every keystroke (the one typed into and
// the IBAN), and the antialiased rounded frame is most of that work; the pixels stay the same.
class CachedPanelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget = nullptr) const override;
};
