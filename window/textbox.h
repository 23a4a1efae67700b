// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

// A single-line text box that selects its whole text whenever it gets the focus, and hands every
// typed character to a key-press handler first. The handler gets the character's 16-bit signed
// code and returns the code to insert, or 0 to discard the key. Typed characters are those of key
// events and the committed text of input methods (dead keys, compose); keys without a character
// (arrows, Delete) and pasted or code-set text are not handed over. A character typed with Alt
// held is left to the window: it is an access key or nothing.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using KeyPressHandler = std::function<std::int16_t(std::int16_t code)>;

    explicit TextBox(QWidget *parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Returns "typed" as the handler lets it through, character by character.
    QString filtered(const QString &typed) const;

    KeyPressHandler m_keyPress;
};
