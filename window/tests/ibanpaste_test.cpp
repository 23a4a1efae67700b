// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// An IBAN pasted into the real window on the offscreen platform: every way of pasting into every
// input box, and how the note line compares the pasted IBAN with the window's (the verdicts
// themselves are account's tests).
#include "frmmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "droptext.h"
#include "sessioncases.h"
#include "textbox.h"

#include <memory>

class IbanPasteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyWayIntoEveryBoxFillsAllThree_data();
    void everyWayIntoEveryBoxFillsAllThree();
    void noteComparesThePastedIban_data();
    void noteComparesThePastedIban();
    void enterCopiesTheBanksIbanAndTheNextKeyEndsTheNote();
    void showsAndCopiesWhatTheSessionAnswers();

private:
    void start();
    QLineEdit *box(const char *name) { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }
    QString note() { return m_window->findChild<QLabel *>(QStringLiteral("lNote"))->accessibleName(); }
    // Pastes "text" into "target" the way "way" names.
    void paste(QLineEdit *target, const QString &way, const QString &text);

    std::unique_ptr<QTemporaryDir> m_settingsDir;
    std::unique_ptr<frmMain> m_window;
    int m_beeps = 0;
};

void IbanPasteTest::init()
{
    m_settingsDir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
    m_beeps = 0;
}

void IbanPasteTest::cleanup() { m_window.reset(); }

void IbanPasteTest::start()
{
    m_window = std::make_unique<frmMain>([] { return std::u16string(u"de-DE"); });
    m_window->setBeep([this] { ++m_beeps; });
    m_window->setToday(QDate(2026, 12, 13));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void IbanPasteTest::paste(QLineEdit *target, const QString &way, const QString &text)
{
    target->setFocus();
    if (way == QLatin1String("middle button")) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(target, Qt::MiddleButton);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (way == QLatin1String("Ctrl+V")) {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("menu")) {
        const std::unique_ptr<QMenu> menu(qobject_cast<TextBox *>(target)->createContextMenu());
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("&Einf\u00fcgen"))
                action->trigger();
        }
    } else {
        QVERIFY(dropText(target, text));
    }
}

void IbanPasteTest::everyWayIntoEveryBoxFillsAllThree_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("target");
    for (const char *way : { "Ctrl+V", "Shift+Insert", "middle button", "drop", "menu" }) {
        for (const char *target : { "tBLZ", "tKNO", "tLCO" })
            QTest::addRow("%s into %s", way, target) << QString::fromLatin1(way) << QString::fromLatin1(target);
    }
}

void IbanPasteTest::everyWayIntoEveryBoxFillsAllThree()
{
    QFETCH(QString, way);
    QFETCH(QString, target);
    start();
    if (way == QLatin1String("middle button") && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste");
    const QSignalSpy ibanChanges(box("tIBAN"), &QLineEdit::textChanged);
    // A copied line, with its line break, in the paper form.
    paste(box(target.toLatin1().constData()), way, QStringLiteral("DE89 3704 0044 0532 0130 00\n"));
    QCOMPARE(box("tLCO")->text(), QStringLiteral("DE"));
    QCOMPARE(box("tBLZ")->text(), QStringLiteral("37040044"));
    QCOMPARE(box("tKNO")->text(), QStringLiteral("532013000"));
    QCOMPARE(box("tIBAN")->text(), QStringLiteral("DE89370400440532013000"));
    // One Calc: the IBAN went from nothing to the pasted one without passing anything between.
    QCOMPARE(ibanChanges.count(), 1);
    QCOMPARE(note(), QStringLiteral("Eingef\u00fcgte IBAN stimmt"));
    QCOMPARE(m_beeps, 0);
}

void IbanPasteTest::noteComparesThePastedIban_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("boxes"); // country, bank code, account number
    QTest::addColumn<QString>("iban"); // the window's
    QTest::addColumn<QString>("expectedNote");
    QTest::newRow("not the bank's") << "DE66230400220000104414"
                                    << "DE 23040022 104414"
                                    << "DE29230400220010441400"
                                    << "Nicht die IBAN der Bank: Die Bank bildet f\u00fcr dieses Konto DE29 2304 0022 0010 4414 00 (IBAN-Regel 0005)";
    // An IBAN that fails is never turned into another: the boxes stay, nothing is shown to copy.
    QTest::newRow("wrong check digits") << "DE88 3704 0044 0532 0130 00"
                                        << "DE 20050550 1501832"
                                        << ""
                                        << "DE88 3704 0044 0532 0130 00: Pr\u00fcfziffer falsch, ein Zeichen ist falsch abgeschrieben";
    // The bank's IBAN for 56002, whose own rule note the window shows.
    QTest::newRow("the bank's, from another account") << "DE19230707000005600200"
                                                      << "DE 23070700 56002"
                                                      << "DE19230707000005600200"
                                                      << "Nach IBAN-Regel 0020; einfache Berechnung: DE55 2307 0700 0000 0560 02";
    QTest::newRow("another country's, of 22 characters") << "gb29 nwbk 6016 1331 9268 19"
                                                         << "GB NWBK6016 1331926819"
                                                         << "GB29NWBK60161331926819"
                                                         << "Eingef\u00fcgte IBAN stimmt";
    QTest::newRow("another length: the boxes stay") << "AT61 1904 3002 3457 3201"
                                                    << "DE 20050550 1501832"
                                                    << "AT611904300234573201"
                                                    << "AT61 1904 3002 3457 3201: g\u00fcltige IBAN aus \u00d6sterreich";
    QTest::newRow("another length, wrong") << "AT62 1904 3002 3457 3201"
                                           << "DE 20050550 1501832"
                                           << ""
                                           << "AT62 1904 3002 3457 3201: Pr\u00fcfziffer falsch, ein Zeichen ist falsch abgeschrieben";
}

void IbanPasteTest::noteComparesThePastedIban()
{
    QFETCH(QString, pasted);
    QFETCH(QString, boxes);
    QFETCH(QString, iban);
    QFETCH(QString, expectedNote);
    start();
    QTest::keyClicks(box("tBLZ"), QStringLiteral("20050550"));
    QTest::keyClicks(box("tKNO"), QStringLiteral("1501832"));
    paste(box("tKNO"), QStringLiteral("Ctrl+V"), pasted);
    QCOMPARE(box("tLCO")->text() + u' ' + box("tBLZ")->text() + u' ' + box("tKNO")->text(), boxes);
    QCOMPARE(box("tIBAN")->text(), iban);
    QCOMPARE(note(), expectedNote);
}

void IbanPasteTest::enterCopiesTheBanksIbanAndTheNextKeyEndsTheNote()
{
    start();
    paste(box("tBLZ"), QStringLiteral("Ctrl+V"), QStringLiteral("DE66 2304 0022 0000 1044 14"));
    // The first Enter beeps past the warning, the second copies.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(m_beeps, 1);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("DE29230400220010441400"));
    QVERIFY(note().startsWith(QStringLiteral("Nicht die IBAN der Bank")));
    // A key typed afterwards makes the boxes the user's again.
    box("tKNO")->setFocus();
    QTest::keyClick(box("tKNO"), Qt::Key_End);
    QTest::keyClick(box("tKNO"), Qt::Key_Backspace);
    QCOMPARE(box("tKNO")->text(), QStringLiteral("10441"));
    QVERIFY(!note().startsWith(QStringLiteral("Nicht die IBAN der Bank")));
}

void IbanPasteTest::showsAndCopiesWhatTheSessionAnswers()
{
    // The session's table of steps (account's tests), played with real keys on the real widgets.
    using sessioncases::Action;
    const auto boxFor = [this](sessioncases::Box which) {
        return box(which == sessioncases::Box::Country ? "tLCO" : which == sessioncases::Box::BankCode ? "tBLZ" : "tKNO");
    };
    for (const sessioncases::Case &sequence : sessioncases::cases()) {
        start();
        for (QLineEdit *input : { box("tLCO"), box("tBLZ"), box("tKNO") })
            input->clear();
        box("tLCO")->setText(QStringLiteral("DE"));
        box("tBLZ")->setFocus();
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const sessioncases::Step &step = sequence.steps[i];
            const QByteArray where = QByteArray(sequence.name) + ", step " + QByteArray::number(qsizetype(i + 1));
            const QString text = QString::fromUtf8(step.text ? step.text : "");
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            switch (step.action) {
            case Action::Type:
                boxFor(step.box)->setFocus();
                boxFor(step.box)->selectAll();
                QTest::keyClicks(boxFor(step.box), text);
                break;
            case Action::Paste:
                paste(boxFor(step.box), QStringLiteral("Ctrl+V"), text);
                break;
            case Action::Leave:
                QTest::keyClick(box("tKNO"), Qt::Key_Tab);
                break;
            case Action::Copy:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            }
            QVERIFY2(box("tIBAN")->text() == QLatin1String(step.iban), where + ": shows " + box("tIBAN")->text().toLatin1());
            const QString shownNote = note();
            QVERIFY2(step.note ? shownNote.contains(QString::fromUtf8(step.note)) : shownNote.isEmpty(), where + ": note " + shownNote.toUtf8());
            const bool warns = m_window->findChild<QLabel *>(QStringLiteral("lNote"))->palette().color(QPalette::WindowText)
                != m_window->palette().color(QPalette::WindowText);
            QVERIFY2(warns == step.warns, where + ": warning colour");
            if (step.copied) {
                const QString copied = *step.copied ? QString::fromLatin1(step.copied) : QStringLiteral("before");
                QVERIFY2(QGuiApplication::clipboard()->text() == copied, where + ": copied " + QGuiApplication::clipboard()->text().toLatin1());
            }
        }
        m_window.reset();
    }
}

QTEST_MAIN(IbanPasteTest)
#include "ibanpaste_test.moc"
