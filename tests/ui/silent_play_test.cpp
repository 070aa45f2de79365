#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "sound/cue_files.h"
#include "sound/openal_cue_player.h"
#include "support/quiet_desktop.h"
#include "support/test_window.h"
#include "ui/main_window.h"

using zidolom::MainWindow;
using zidolom::TestWindow;

// Without a sound server, and with cue files missing or not sound at all, the
// game plays on: no dialog, no stop, the ball breaks bricks and is lost as usual.
class SilentPlayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        useQuietDesktop(dir_.filePath("config"));
        for (const char* name : {"3.dat", "4.dat"}) {
            QFile garbage(dir_.filePath(name));
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(4096, '\x5a'));
        }
    }

    void aServedBallScoresAndIsLostSilently() {
        zidolom::OpenAlCuePlayer speakers(zidolom::cueFilesIn(dir_.path().toStdString()));
        TestWindow window({}, speakers);
        QVERIFY(window.showExposed());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window.game().state().lngScore > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window.game().state().intBalls == 4, 20000);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            QVERIFY(shown == &window || !shown->isVisible());
        }
    }

  private:
    QTemporaryDir dir_;
};

QTEST_MAIN(SilentPlayTest)
#include "silent_play_test.moc"
