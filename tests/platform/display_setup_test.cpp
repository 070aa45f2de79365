/*
 * Checks what prepareDisplayConnection leaves in QT_XCB_NO_MITSHM: it becomes 1 when the variable
 * was unset, and a value already there stays.
 */
#include <QTest>

#include "platform/display_setup.h"

// The display connection sends pictures as plain requests unless the user
// has chosen otherwise.
class DisplaySetupTest : public QObject {
    Q_OBJECT

  private slots:
    void plainRequestsUnlessTheUserChose_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("nothing chosen") << QByteArray() << QByteArray("1");
        QTest::newRow("shared memory chosen") << QByteArray("0") << QByteArray("0");
    }

    void plainRequestsUnlessTheUserChose() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, after);
        // A default QByteArray is null and stands for an unset variable, which the "0" row must
        // not be taken for.
        if (chosen.isNull()) {
            qunsetenv("QT_XCB_NO_MITSHM");
        } else {
            qputenv("QT_XCB_NO_MITSHM", chosen);
        }
        zidolom::prepareDisplayConnection();
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), after);
    }
};

QTEST_APPLESS_MAIN(DisplaySetupTest)
#include "display_setup_test.moc"
