// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>
#include <optional>

class QMenu;
enum class KeyFilter;

// A single-line text box that selects its whole text whenever it gets the focus and, once given a
// key filter, lets only the characters through that the filter takes. Typed characters (key
// events and the committed text of input methods: dead keys, compose) pass the filter one by one,
// each refused one with the refusal sound. Pasted text (Ctrl+V, Shift+Insert, the middle button's
// selection, a dropped text) is read by the input rule (account/reading.h): blanks of every kind
// and the separators "-" "." "/" are dropped silently; a paste with any other refused character, or
// longer than the room the box has left, is refused whole with one sound. Keys without a printable character (arrows,
// Backspace, Delete) and code-set text are not filtered. A character typed with Alt held is left
// to the window: it is an access key or nothing. The right-click menu is the box's own, in the
// window's language, and pastes the same way. A pasted or dropped text is first offered to the
// window, once it has set a taker: what it takes (an IBAN) is not filtered into the box.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // Sets the filter of typed and pasted characters to "filter", and the sound of a refusal to "refused".
    void setKeyFilter(KeyFilter filter, std::function<void()> refused);

    // Inserts the text of the clipboard "mode" as the box takes pasted text (see above).
    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

    // Sets "taker" to be offered every pasted or dropped text; when it returns true, the text is
    // taken and the box left as it was.
    void setPasteTaker(std::function<bool(const QString &)> taker);

    // The entries of the right-click menu, in their order; German until changed.
    struct MenuTexts {
        QString undo, cut, copy, paste, remove, selectAll;
    };
    // Sets the texts of the right-click menu's entries to "texts".
    void setMenuTexts(const MenuTexts &texts);
    // Returns a new right-click menu for the box's present state, owned by the caller.
    QMenu *createContextMenu();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Returns "typed" as the filter lets it through, character by character, sounding each refusal.
    QString typedText(const QString &typed) const;
    // Returns "pasted" as the filter lets it through, separators dropped, sounding once if refused.
    QString pastedText(const QString &pasted) const;
    // Offers "pasted" to the taker and returns whether it took it.
    bool tookIban(const QString &pasted) const;

    std::optional<KeyFilter> m_filter;
    std::function<void()> m_refused;
    std::function<bool(const QString &)> m_pasteTaker;
    MenuTexts m_menuTexts;
};
