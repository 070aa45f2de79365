#include <QElapsedTimer>
#include <QTest>
#include <vector>

#include "ui/frame_pacer.h"

using zidolom::FramePacer;

namespace {

struct Showing {
    QRegion area;
    qint64 atMs = 0;
};

}  // namespace

// Slow displays, a few frames a second, so a busy test machine cannot outwait
// a frame between two steps of a test.
class FramePacerTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        showings_.clear();
        frameMs_ = 100;
        clock_.start();
        pacer_ = std::make_unique<FramePacer>(
            [this](const QRegion& area) {
                showings_.push_back({area, clock_.elapsed()});
            },
            [this] { return 1000.0 / static_cast<qreal>(frameMs_); });
    }

    void cleanup() { pacer_.reset(); }

    void aChangeAfterAQuietSpellShowsAtOnce() {
        pacer_->changed({10, 10, 6, 6});
        QCOMPARE(showings_.size(), size_t{1});
        QCOMPARE(showings_[0].area, QRegion(10, 10, 6, 6));
        QVERIFY(!showsByItself());
        pacer_->changed({40, 40, 6, 6});
        QCOMPARE(showings_.size(), size_t{2});
    }

    void changesWithinAFrameShowTogetherAFrameAfterTheFirst() {
        pacer_->changed({10, 10, 6, 6});
        pacer_->changed({100, 300, 34, 6});
        pacer_->changed({12, 14, 6, 6});
        QCOMPARE(showings_.size(), size_t{1});
        QTRY_COMPARE(showings_.size(), size_t{2});
        QCOMPARE(showings_[1].area, QRegion(100, 300, 34, 6) + QRegion(12, 14, 6, 6));
        // Planned in whole milliseconds, rounded down: at most one early.
        QVERIFY(showings_[1].atMs - showings_[0].atMs >= frameMs_ - 1);
    }

    // The next tick of a game clock carries the waiting change with it, so
    // the pacer need not wake the program by itself.
    void aChangeAFrameAfterTheLastShowingTakesTheWaitingOnesAlong() {
        frameMs_ = 500;
        pacer_->changed({10, 10, 6, 6});
        QTest::qWait(250);
        pacer_->changed({20, 10, 6, 6});
        QTest::qWait(300);
        pacer_->changed({30, 10, 6, 6});
        QCOMPARE(showings_.size(), size_t{2});
        QCOMPARE(showings_[1].area, QRegion(20, 10, 6, 6) + QRegion(30, 10, 6, 6));
        QVERIFY(!showsByItself());
    }

    // Nothing waits, nothing is planned: an idle pacer wakes nobody.
    void aShownFrameLeavesNothingDue() {
        pacer_->changed({10, 10, 6, 6});
        pacer_->changed({20, 10, 6, 6});
        QTRY_COMPARE(showings_.size(), size_t{2});
        QVERIFY(!showsByItself());
    }

  private:
    // Whether the pacer shows anything more without a change: what it plans
    // comes at most a frame later, so two frames tell.
    bool showsByItself() {
        const size_t shown = showings_.size();
        QTest::qWait(static_cast<int>(2 * frameMs_));
        return showings_.size() != shown;
    }

    QElapsedTimer clock_;
    qint64 frameMs_ = 100;
    std::vector<Showing> showings_;
    std::unique_ptr<FramePacer> pacer_;
};

QTEST_MAIN(FramePacerTest)
#include "frame_pacer_test.moc"
