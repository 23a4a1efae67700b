// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Where the window opens at a saved position, on screens that may have changed since it was saved.
#include <QTest>

#include "screenplace.h"

class ScreenPlaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedPosition_data();
    void savedPosition();
};

namespace
{
// A window of 400 x 220 pixels with a 30-pixel title bar; a 1280 x 800 screen with a 40-pixel
// taskbar at the bottom, and a second 1920 x 1080 one to its right with its taskbar on the left.
const QSize kFrame(400, 220);
constexpr int kTitle = 30;
const QRect kLaptop(0, 0, 1280, 760);
const QRect kMonitor(1280 + 48, 0, 1920 - 48, 1080);
const QPoint kFallback(32, 32);
} // namespace

void ScreenPlaceTest::savedPosition_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("opened");
    const QList<QRect> laptop { kLaptop };
    const QList<QRect> both { kLaptop, kMonitor };
    QTest::newRow("wholly on the screen") << QPoint(100, 50) << laptop << QPoint(100, 50);
    QTest::newRow("partly off the left edge, title bar grabbable") << QPoint(-300, 50) << laptop << QPoint(-300, 50);
    QTest::newRow("partly below the bottom, title bar on the screen") << QPoint(600, 700) << laptop << QPoint(600, 700);
    // Saved at 1920 x 1200, opened at 1280 x 800: only a corner over the taskbar, or 40 pixels of
    // title bar, would show.
    QTest::newRow("corner over the taskbar: 1200,760") << QPoint(1200, 760) << laptop << kFallback;
    QTest::newRow("40 pixels of title bar: 1240,700") << QPoint(1240, 700) << laptop << QPoint(880, 540);
    QTest::newRow("80 pixels of title bar: 1200,700") << QPoint(1200, 700) << laptop << QPoint(1200, 700);
    QTest::newRow("title bar under the taskbar") << QPoint(300, 745) << laptop << QPoint(300, 540);
    QTest::newRow("title bar above the screen") << QPoint(300, -10) << laptop << QPoint(300, 0);
    QTest::newRow("title bar too little on the screen") << QPoint(1240, 100) << laptop << QPoint(880, 100);
    QTest::newRow("left of the screen, 20 pixels on it") << QPoint(-380, 100) << laptop << QPoint(0, 100);
    // A laptop undocked: the monitor to its right is gone.
    QTest::newRow("on the monitor that is gone") << QPoint(1500, 300) << laptop << kFallback;
    QTest::newRow("on the monitor") << QPoint(1500, 300) << both << QPoint(1500, 300);
    QTest::newRow("over the monitor's taskbar") << QPoint(1300, 300) << both << QPoint(1300, 300);
    QTest::newRow("mostly on the monitor, title bar off its bottom") << QPoint(1400, 1075) << both << QPoint(1400, 860);
    QTest::newRow("no screens known") << QPoint(100, 50) << QList<QRect>() << kFallback;
}

void ScreenPlaceTest::savedPosition()
{
    QFETCH(QPoint, saved);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, opened);
    QCOMPARE(reachablePosition(saved, kFrame, kTitle, screens, kFallback), opened);
}

QTEST_GUILESS_MAIN(ScreenPlaceTest)
#include "screenplace_test.moc"
