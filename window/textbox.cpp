// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "textbox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void TextBox::setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setSelection(0, text().size());
}

QString TextBox::filtered(const QString &typed) const
{
    QString accepted;
    for (const QChar c : typed) {
        const auto code = m_keyPress(std::int16_t(c.unicode()));
        if (code != 0)
            accepted += QChar(char16_t(code));
    }
    return accepted;
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    QString typed = event->text();
    // An X server sends Ctrl+C as the control code 3; Qt Test sends the letter with Ctrl held.
    if (control && !alt && typed.size() == 1 && typed[0].isLetter() && typed[0].unicode() < 128)
        typed = QChar(char16_t(typed[0].toUpper().unicode() - 64));
    // Keys that type no printable character (arrows, Backspace, Delete with its code 127, the
    // control codes of Ctrl+letter) are commands, not typed characters: they reach the box as they are.
    const bool printable = std::any_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.category() != QChar::Other_Control; });
    if (!m_keyPress || !printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A character with Alt held is an access key or nothing: left to the window, which beeps.
    // (AltGr, which types characters, is not Alt: Windows sends it as Ctrl+Alt, X as a group switch.)
    if (alt && !control) {
        event->ignore();
        return;
    }

    const QString accepted = filtered(typed);
    if (accepted == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (!accepted.isEmpty()) {
        QKeyEvent replaced(event->type(), event->key(), modifiers, accepted, event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    } else {
        event->accept(); // discarded
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_keyPress || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString accepted = filtered(event->commitString());
    if (accepted == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}
