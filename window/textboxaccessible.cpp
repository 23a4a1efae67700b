// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "textboxaccessible.h"

#include <QLineEdit>

namespace
{

QAccessibleInterface *textBoxFor(const QString &className, QObject *object)
{
    if (className != QLatin1String("TextBox") || !object->isWidgetType())
        return nullptr;
    return new TextBoxAccessible(static_cast<QLineEdit *>(object));
}

// QLineEdit's blank between its frame and its text, left and right and top and bottom.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

} // namespace

TextBoxAccessible::TextBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

void TextBoxAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFor);
        return true;
    }();
    Q_UNUSED(installed);
}

QLineEdit *TextBoxAccessible::box() const { return static_cast<QLineEdit *>(widget()); }

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface && !box()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

int TextBoxAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void TextBoxAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const { return box()->cursorPosition(); }

void TextBoxAccessible::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const { return int(box()->text().size()); }

QRect TextBoxAccessible::characterRect(int offset) const
{
    // The boxes are wide enough for the text they take, so the text is never scrolled.
    const QLineEdit *edit = box();
    const QString text = edit->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(edit->font());
    const QRect room
        = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
    int x = room.left();
    if (edit->alignment() & Qt::AlignHCenter)
        x += (room.width() - metrics.horizontalAdvance(text)) / 2;
    else if (edit->alignment() & Qt::AlignRight)
        x += room.width() - metrics.horizontalAdvance(text);
    x += metrics.horizontalAdvance(text.left(offset));
    const QRect character(x, room.top(), metrics.horizontalAdvance(text.at(offset)), room.height());
    return QRect(edit->mapToGlobal(character.topLeft()), character.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const { return box()->cursorPositionAt(box()->mapFromGlobal(point)); }

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    // The text has no attributes: one run, from its start to its end.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) { box()->setText(box()->text().remove(startOffset, endOffset - startOffset)); }

void TextBoxAccessible::insertText(int offset, const QString &text) { box()->setText(box()->text().insert(offset, text)); }

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
