// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

#include "account.h"
#include "notetext.h"

#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class QSettings;
class TextBox;
namespace bankdata
{
struct BankData;
}

// The program's only window. Its constructor lays out the controls with their German texts and
// then runs Load: the title with the version, the position and the last inputs from the settings
// store, English texts unless the user's language is German, and the first Calc. While the window
// is shown, every change of an input box (typed or pasted, both through the boxes' key filter)
// runs Calc, which shows the account's answer (account.h) for the three boxes: the IBAN in tIBAN
// and its paper form in lIBANx where there is one (empty where there is none), the bank and BIC in
// lBank, the most important note in lNote (the reason when there is no IBAN); a full bank code or
// account number moves the focus on. Enter copies the IBAN, or beeps where there is none or where
// a failed check digit has not been shown yet (it is shown then, and the next Enter copies);
// Escape closes; every way of closing passes through Unload, which saves position and inputs. A
// newer bank code file in the user's data folder is read once the window is painted.
class frmMain : public QDialog
{
    Q_OBJECT

public:
    // Returns the user's language or locale text; by default read from the registry (or the
    // platform's record of it where there is none).
    using LanguageSource = std::function<std::u16string()>;

    explicit frmMain(QWidget *parent = nullptr);
    explicit frmMain(const LanguageSource &languageSource, QWidget *parent = nullptr);
    ~frmMain() override;

    // Replaces the sound of a refused key (the platform's beep).
    void setBeep(std::function<void()> beep);

    // Sets the day on which the bank data's age is judged (today by default), and computes anew.
    void setToday(const QDate &today);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Makes the window with the font families "installedFamilies" at hand (the window's font is
    // chosen among them before its controls are made).
    frmMain(const LanguageSource &languageSource, const QStringList &installedFamilies, QWidget *parent);

    void Load(const LanguageSource &languageSource);
    void Unload();
    // Saves "[Version]" into the store and writes it, once.
    void saveVersion();
    // Sets the English texts unless "UserLang" (two small letters) is "de".
    void SetLanguage(const QString &UserLang);
    void nameControlsForScreenReaders();
    void Calc();
    // Shows the bank of "answer" in lBank, and its first note in lNote.
    void showBankAndNote(const account::Answer &answer);
    struct ShownLine {
        QString text; // whole, before it is fitted into the line
        bool warns = false;
    };
    // Shows "text" in "label" (whose shown text is "shown") as "fitted" makes it fit, in the warning
    // colour or the normal one; the accessible name is the whole text.
    void showLine(QLabel *label, ShownLine &shown, const QString &text, bool warns, const std::function<QString(const QString &)> &fitted);
    // Reads the user's bank code file in the background; a table that reads cleanly replaces the
    // built-in one.
    void loadUserBankData();
    // Judges the data's age anew at the next midnight, and so on every day the window stays open.
    void followTheDay();
    // Returns whether the window is neither minimised, maximised nor full screen.
    bool isNormalState() const;

    // The Change of the input box "box": a full bank code or account number moves the focus on, then Calc.
    void Change(TextBox *box);
    // Takes the IBAN "text" pasted into any box: one of 22 characters fills the three boxes, then
    // one Calc; the note line says how it compares with the window's IBAN until a box changes.
    void pasteIban(const QString &text);
    void cCopyClick();
    void cExitClick();

    QFrame *const Frame;
    QLabel *const lBLZ;
    QLabel *const lKNO;
    QLabel *const lLCO;
    TextBox *const tBLZ;
    TextBox *const tKNO;
    TextBox *const tLCO;
    QLabel *const lIBAN;
    QLabel *const lIBANx;
    TextBox *const tIBAN;
    QLabel *const lBank;
    QLabel *const lNote;
    QPushButton *const cCopy;
    QPushButton *const cExit;

    std::unique_ptr<QSettings> m_settings; // open from Load to the end
    std::shared_ptr<const bankdata::BankData> m_bankData; // from the data folders, once read
    const bankdata::Table *m_table = &bankdata::Table::builtIn();
    account::Language m_language = account::Language::German;
    // The table and the day on which its age is judged, made anew when either changes.
    account::Data m_data { bankdata::Table::builtIn(), QDate::currentDate().toString(Qt::ISODate).toStdString() };
    bool m_dayGiven = false; // set by setToday: the day no longer follows the clock
    // Whether the account number may be judged by its check digits: not while it is being typed,
    // only once the box is full or has been left, or Enter was pressed.
    bool m_accountComplete = true;
    // Whether the shown answer's account number fails its check digit.
    bool m_checkFails = false;
    ShownLine m_bankLine;
    ShownLine m_noteLine;
    // The note about the last pasted IBAN while the boxes hold what it put there; empty otherwise.
    struct PastedNote {
        QString text;
        bool warns = false;
        bool quiet = false; // shown only where the answer has no note of its own
    };
    PastedNote m_pastedNote;
    bool m_pasting = false; // the boxes are being filled from a pasted IBAN
    struct NoteTip {
        QStringList notes;
        int rule = -1;
        std::string_view rightMethod; // the method whose check passed, or empty
        bool operator==(const NoteTip &) const = default;
    };
    NoteTip m_noteTip; // what the note line's tool tip says
    // The table and bank that the bank line shows, the first nullptr until one is shown.
    std::pair<const bankdata::Table *, const bankdata::Bank *> m_bankTipFor { nullptr, nullptr };
    QPoint m_normalPosition; // the last position in the normal state, the one that is stored
    bool m_versionSaved = false;
    bool m_painted = false;
    std::function<void()> m_beep;
    bool m_unloaded = false;
};
