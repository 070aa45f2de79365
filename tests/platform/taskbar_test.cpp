/*
 * Checks how taskbarBelow derives a taskbar from a screen's full and available rectangles: only
 * space missing at the bottom counts, whatever the other edges lose. Each row gives the two
 * rectangles and the expected top, with 0 for no taskbar.
 */
#include "platform/taskbar.h"

#include <QTest>

using zidolom::taskbarBelow;
using zidolom::TaskbarRect;

class TaskbarTest : public QObject {
    Q_OBJECT

  private slots:
    void aStripCutFromTheBottomIsATaskbar_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("top");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("along the bottom") << screen << QRect(0, 0, 1024, 740) << 740;
        // The top is in desktop coordinates, not relative to the screen: 768 + 560 = 1328.
        QTest::newRow("second screen below")
            << QRect(0, 768, 800, 600) << QRect(0, 768, 800, 560) << 1328;
        QTest::newRow("none") << screen << screen << 0;
        QTest::newRow("along the top") << screen << QRect(0, 28, 1024, 740) << 0;
        QTest::newRow("along the left") << screen << QRect(40, 0, 984, 768) << 0;
        QTest::newRow("along the right") << screen << QRect(0, 0, 984, 768) << 0;
        QTest::newRow("left and right") << screen << QRect(40, 0, 944, 768) << 0;
        QTest::newRow("top, left and right") << screen << QRect(40, 28, 944, 740) << 0;
        // A taskbar at the bottom counts whatever else cuts the screen.
        QTest::newRow("bottom and top") << screen << QRect(0, 30, 1024, 708) << 738;
        QTest::newRow("bottom and left dock") << screen << QRect(40, 0, 984, 740) << 740;
        QTest::newRow("bottom and right dock") << screen << QRect(0, 0, 984, 740) << 740;
        QTest::newRow("bottom, top and both docks") << screen << QRect(40, 30, 944, 708) << 738;
    }

    void aStripCutFromTheBottomIsATaskbar() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(int, top);
        const TaskbarRect found = taskbarBelow(screen, available);
        QCOMPARE(found.top, top);
        if (top != 0) {
            QCOMPARE(found.left, screen.left());
            // QRect::right() is left + width - 1, so a screen 1024 wide ends at 1023 and the
            // expected edge is 1024. The taskbar spans the full screen width even where docks
            // narrow the available area.
            QCOMPARE(found.right, screen.right() + 1);
            QCOMPARE(found.bottom, screen.bottom() + 1);
        } else {
            // With no taskbar the other three edges are expected to be 0 as well as the top.
            QCOMPARE(found.left + found.right + found.bottom, 0);
        }
    }
};

QTEST_MAIN(TaskbarTest)
#include "taskbar_test.moc"
