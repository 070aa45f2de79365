#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "support/quiet_desktop.h"
#include "support/test_window.h"
#include "ui/main_window.h"
#include "ui/playfield_widget.h"

using zidolom::MainWindow;
using zidolom::PlayfieldWidget;

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void hold(QWidget* window, Qt::Key key, int milliseconds) {
    QTest::keyPress(window, key);
    QTest::qWait(milliseconds);
    QTest::keyRelease(window, key);
}

}  // namespace

// What reaches the screen: no paint where no pixel changes, at most one paint
// a display frame, and after the paints that were made the screen shows the
// whole model as a fresh drawing of it would.
class PlayfieldPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        useQuietDesktop(config_.path());
    }

    void init() {
        window_ = std::make_unique<zidolom::TestWindow>();
        QVERIFY(window_->showExposed());
        field_ = window_->centralWidget()->findChild<PlayfieldWidget*>();
        QVERIFY(field_);
        // Past the first paint and a frame, so only the game's own changes count.
        QTest::qWait(50);
        field_->installEventFilter(&counter_);
        counter_.paints = 0;
    }

    void cleanup() { window_.reset(); }

    // The ball waits just above the paddle, where the paddle element draws
    // itself again on every paddle tick: nothing on screen changes.
    void nothingIsPaintedWhileTheBallWaits() {
        QVERIFY(window_->game().state().intBallY + 2 * window_->game().state().intBallSize >=
                window_->game().state().intPaddleY);
        QTest::qWait(300);
        QCOMPARE(counter_.paints, 0);
    }

    // Two clocks' changes, both ticking every 8 ms, share the display's frames.
    void movesArePaintedAtMostOnceAFrame() {
        QAction* tesko = nullptr;
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("&Teško")) tesko = action;
        }
        QVERIFY(tesko);
        tesko->trigger();
        QTest::keyClick(window_.get(), Qt::Key_Return);
        QElapsedTimer elapsed;
        elapsed.start();
        hold(window_.get(), Qt::Key_Left, 400);
        const qint64 frames = elapsed.elapsed() * window_->screen()->refreshRate() / 1000;
        QVERIFY(counter_.paints > 0);
        // Frames are planned in whole milliseconds, rounded down: one more may fit.
        QVERIFY2(
            counter_.paints <= frames + 2,
            qPrintable(QStringLiteral("%1 paints in %2 frames").arg(counter_.paints).arg(frames)));
    }

    void screenShowsTheModel_data() {
        QTest::addColumn<int>("play");
        QTest::newRow("paddle glides both ways with the ball waiting") << 0;
        QTest::newRow("ball in flight, then a new game") << 1;
        QTest::newRow("ball lost under the paddle") << 2;
        QTest::newRow("paddle parked against the left side") << 3;
        QTest::newRow("paddle parked against the right side") << 4;
    }

    void screenShowsTheModel() {
        QFETCH(int, play);
        QWidget* window = window_.get();
        if (play == 0) {
            hold(window, Qt::Key_Right, 300);
            hold(window, Qt::Key_Left, 500);
        } else if (play == 1) {
            QTest::keyClick(window, Qt::Key_Return);
            hold(window, Qt::Key_Left, 400);
            QTest::keyClick(window, Qt::Key_F5);
        } else if (play == 2) {
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(window_->game().state().intBalls == 4, 20000);
            hold(window, Qt::Key_Right, 200);
        } else {
            // Partly outside the drawing area at either end of its run.
            const int end = play == 3 ? -3 : 589;
            QTest::keyPress(window, play == 3 ? Qt::Key_Left : Qt::Key_Right);
            QTRY_COMPARE_WITH_TIMEOUT(window_->game().state().intPaddleX, end, 5000);
            QTest::keyRelease(window, play == 3 ? Qt::Key_Left : Qt::Key_Right);
        }
        // Settled: the last changes are a frame old at most.
        QTest::qWait(100);
        const QRect place(field_->mapTo(window, QPoint(0, 0)), field_->size());
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        const QImage fresh = field_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.copy(place).convertToFormat(QImage::Format_RGB32), fresh);
        // The paddle stays inside the border, also where it reaches past the drawing area.
        const int paddleRow = 1 + window_->game().state().intPaddleY + 2;
        for (const int column : {0, fresh.width() - 1}) {
            QCOMPARE(fresh.pixel(column, paddleRow), fresh.pixel(column, 10));
        }
    }

  private:
    QTemporaryDir config_;
    std::unique_ptr<zidolom::TestWindow> window_;
    PlayfieldWidget* field_ = nullptr;
    PaintCounter counter_;
};

QTEST_MAIN(PlayfieldPaintTest)
#include "playfield_paint_test.moc"
