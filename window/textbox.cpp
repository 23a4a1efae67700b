// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "textbox.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "keyfilter.h"
#include "reading.h"
#include "textboxaccessible.h"

#include <algorithm>

namespace
{

std::int16_t codeOf(QChar c) { return std::int16_t(c.unicode()); }

// What the input rule drops: nothing a pasted number means ("0532 0130 00", "7009-0100").
bool isSeparator(QChar c) { return account::isDropped(c.unicode()); }

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , m_menuTexts { QStringLiteral("&R\u00fcckg\u00e4ngig"), QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"), QStringLiteral("&Einf\u00fcgen"),
        QStringLiteral("&L\u00f6schen"), QStringLiteral("Alles &markieren") }
{
    TextBoxAccessible::install();
}

void TextBox::setMenuTexts(const MenuTexts &texts) { m_menuTexts = texts; }

void TextBox::setKeyFilter(KeyFilter filter, std::function<void()> refused)
{
    m_filter = filter;
    m_refused = std::move(refused);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setSelection(0, text().size());
}

QString TextBox::typedText(const QString &typed) const
{
    QString accepted;
    for (const QChar c : typed) {
        const std::int16_t code = filterKeyCode(codeOf(c), *m_filter);
        if (code == 0)
            m_refused();
        else
            accepted += QChar(char16_t(code));
    }
    return accepted;
}

QString TextBox::pastedText(const QString &pasted) const
{
    QString accepted;
    bool refused = false;
    for (const QChar c : pasted) {
        if (isSeparator(c))
            continue;
        // Control characters pass the filter as keys (they are commands then); in pasted text they
        // would only be invisible characters.
        const std::int16_t code = c.category() == QChar::Other_Control ? 0 : filterKeyCode(codeOf(c), *m_filter);
        if (code == 0)
            refused = true;
        else
            accepted += QChar(char16_t(code));
    }
    // What the rule does not drop is refused whole, as the command line refuses it: the digits
    // around a stray character would make another number than the one pasted.
    if (refused) {
        m_refused();
        return {};
    }
    return accepted;
}

void TextBox::setPasteTaker(std::function<bool(const QString &)> taker) { m_pasteTaker = std::move(taker); }

bool TextBox::tookIban(const QString &pasted) const { return m_pasteTaker && m_pasteTaker(pasted); }

void TextBox::pasteFiltered(QClipboard::Mode mode)
{
    if (isReadOnly() || !m_filter)
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (tookIban(pasted))
        return;
    const QString accepted = pastedText(pasted);
    // A number longer than the room left beside the text that stays is refused, not cut to another.
    if (accepted.size() > maxLength() - (text().size() - selectedText().size())) {
        m_refused();
        return;
    }
    // A paste of nothing usable leaves the box as it was, selection included.
    if (!accepted.isEmpty())
        insert(accepted);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (m_filter && event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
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
    if (!m_filter || !printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A character with Alt held is an access key or nothing: left to the window, which beeps.
    // (AltGr, which types characters, is not Alt: Windows sends it as Ctrl+Alt, X as a group switch.)
    if (alt && !control) {
        event->ignore();
        return;
    }

    const QString accepted = typedText(typed);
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
    if (!m_filter || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString accepted = typedText(event->commitString());
    if (accepted == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the platform has one (X11).
    if (m_filter && event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    // A file is the window's to convert, not text for a box.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().first().isLocalFile()) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (!m_filter || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (tookIban(event->mimeData()->text())) {
        event->acceptProposedAction();
        return;
    }
    // A dropped text is pasted where it is dropped, if it fits beside the text there.
    QMimeData accepted;
    accepted.setText(pastedText(event->mimeData()->text()));
    if (accepted.text().size() > maxLength() - text().size()) {
        m_refused();
        accepted.setText({});
    }
    if (accepted.text().isEmpty()) {
        event->ignore();
        return;
    }
    QDropEvent replaced(event->position(), event->possibleActions(), &accepted, event->buttons(), event->modifiers(), event->type());
    replaced.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&replaced);
    event->setDropAction(replaced.dropAction());
    event->setAccepted(replaced.isAccepted());
}

QMenu *TextBox::createContextMenu()
{
    // The entries of a text box's menu as the platforms' own edit controls have them, enabled
    // where they can do something; only Copy and Select All in a read-only box.
    auto *menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const auto add = [menu, this](const QString &text, bool enabled, auto slot) {
        QAction *action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    if (editable) {
        add(m_menuTexts.undo, isUndoAvailable(), &QLineEdit::undo);
        menu->addSeparator();
        add(m_menuTexts.cut, selected, &QLineEdit::cut);
    }
    add(m_menuTexts.copy, selected, &QLineEdit::copy);
    if (editable) {
        add(m_menuTexts.paste, !QGuiApplication::clipboard()->text().isEmpty(), [this] { pasteFiltered(); });
        add(m_menuTexts.remove, selected, &QLineEdit::del);
    }
    menu->addSeparator();
    add(m_menuTexts.selectAll, !text().isEmpty() && selectedText() != text(), &QLineEdit::selectAll);
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
