// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The time a member list takes to convert from the window: the real window converts INPUT into
// TARGET as a user's drop or "quindle INPUT" does, the save dialog answered with TARGET at once,
// timed from the start of the conversion to the summary dialog shown, the progress dialog and its
// updates included. bench/run.sh sets it beside quindle-iban --csv INPUT -o TARGET.
// Usage: window_conversion_bench INPUT TARGET   (prints the seconds; run with QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>

#include "fileconversion.h"
#include "frmmain.h"

#include <cstdio>

namespace
{

// Ends the event loop when the summary of a conversion shows, or the message that it failed.
class SummaryWatch : public QObject
{
public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show
            && (object->objectName() == QLatin1String("conversionSummary") || object->objectName() == QLatin1String("conversionFailed"))) {
            shown = object->objectName() == QLatin1String("conversionSummary");
            QCoreApplication::quit();
        }
        return false;
    }
    bool shown = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Usage: window_conversion_bench INPUT TARGET\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    FileConversion::setTargetQuestion([target](QWidget *, const QString &, const QString &) { return target; });

    frmMain window([] { return std::u16string(u"en"); });
    window.show();
    QCoreApplication::processEvents();
    SummaryWatch watch;
    app.installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    window.convertFile(input);
    app.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    if (!watch.shown) {
        std::fprintf(stderr, "no summary of %s\n", argv[1]);
        return 1;
    }
    std::printf("%.4f\n", double(elapsed) / 1e9);
    return 0;
}
