// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any texts in "Win.Top", "Win.Left" and the three input keys of the settings store, read by the
// real window at start: it opens at a position on a screen, the boxes hold the stored texts cut
// to their lengths, and the IBAN shown is computed from them.
#include "frmmain.h"
#include "fuzz_input.h"
#include "iban.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

namespace
{

QApplication *application = nullptr;
QTemporaryDir *settingsDir = nullptr;

std::u16string_view view(const QString &text) { return { reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()) }; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    settingsDir = new QTemporaryDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const char *const keys[] = { "Win.Top", "Win.Left", "Last.BLZ", "Last.KNO", "Last.LCO" };
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestmoor"), QStringLiteral("Quindle"));
        settings.clear();
        for (const char *key : keys) {
            const std::u16string text = input.text16(input.byte() % 32);
            settings.setValue(QLatin1String(key), QString::fromUtf16(text.data(), qsizetype(text.size())));
        }
    }
    // What the store gives back is what the window must show.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestmoor"), QStringLiteral("Quindle"));
    const QString bankCode = settings.value(QStringLiteral("Last.BLZ")).toString();
    const QString account = settings.value(QStringLiteral("Last.KNO")).toString();
    const QString country = settings.value(QStringLiteral("Last.LCO")).toString();

    frmMain window([] { return std::u16string(u"de"); });
    bool onScreen = false;
    for (const QScreen *screen : QGuiApplication::screens())
        onScreen = onScreen || screen->geometry().intersects(QRect(window.pos(), window.frameSize()));
    FUZZ_CHECK(onScreen);

    const auto box = [&window](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name))->text(); };
    FUZZ_CHECK(box("tBLZ") == bankCode.left(8));
    FUZZ_CHECK(box("tKNO") == account.left(10));
    FUZZ_CHECK(box("tLCO") == country.left(2));
    const std::u16string electronic = iban::compute(view(bankCode.left(8)), view(account.left(10)), view(country.left(2))).electronic;
    FUZZ_CHECK(box("tIBAN") == QString::fromUtf16(electronic.data(), qsizetype(electronic.size())));
    return 0;
}
