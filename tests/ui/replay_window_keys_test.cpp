#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <sstream>
#include <vector>

#include "support/test_window.h"
#include "support/text_script.h"
#include "ui/version.h"

using zidolom::TestWindow;

namespace {

// A minute of play: the paddle's clock ticks on its own from the load.
const std::string kMinute = "load\ntick paddle 6000\n";
const QString kReplay = QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka ");
const QString kEnded = QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka je završila");

// The minute replayed as from a file, which can be read again for a jump back.
zidolom::ReplayedPlay minuteFrom(long long from, std::ostream& answers) {
    zidolom::ReplayedPlay mode = zidolom::replayOf(kMinute, answers);
    mode.script = zidolom::textScript(kMinute);
    mode.length = 60'000;
    mode.from = from;
    return mode;
}

QWidget* keysReceiver(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &window;
}

// Keys as the window system queues them while the game is busy, all heard
// in one go: a held key repeats as a release and a press, both marked so.
void queueKeys(QWidget& window, Qt::Key key, const std::vector<QEvent::Type>& types,
               bool firstIsFresh) {
    bool fresh = firstIsFresh;
    for (const QEvent::Type type : types) {
        const bool repeat = !fresh && type == QEvent::KeyPress;
        QCoreApplication::postEvent(keysReceiver(window),
                                    new QKeyEvent(type, key, Qt::NoModifier, QString(), repeat));
        if (type == QEvent::KeyPress) fresh = false;
    }
}

std::vector<QEvent::Type> heldFor(int repeats) {
    std::vector<QEvent::Type> types{QEvent::KeyPress};
    for (int i = 0; i < repeats; ++i) {
        types.push_back(QEvent::KeyRelease);
        types.push_back(QEvent::KeyPress);
    }
    return types;
}

// The last repeat's release is marked as one; the real release is not.
void release(QWidget& window, Qt::Key key) {
    QCoreApplication::postEvent(keysReceiver(window),
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

}  // namespace

// The viewer's jump keys in a replay window, held, and after the replay's end.
class ReplayWindowKeysTest : public QObject {
    Q_OBJECT

  private slots:
    // However many repeats come before a jump is made, one jump is made, and
    // letting go drops what the repeats asked for.
    void aHeldJumpKeyNeverQueuesJumps() {
        std::ostringstream answers;
        TestWindow window(minuteFrom(40'000, answers));
        QVERIFY(window.showActive());
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(window.windowTitle(), kReplay + QStringLiteral("0:40 / 1:00 (pauza)"));
        const struct {
            Qt::Key key;
            std::vector<QEvent::Type> keys;
            bool fresh;
            bool released;
            QString place;
        } steps[] = {
            // pressed and held: one jump however many repeats came
            {Qt::Key_Left, heldFor(20), true, false, QStringLiteral("0:35")},
            // still held: the repeats heard together are one more jump
            {Qt::Key_Left, heldFor(20), false, false, QStringLiteral("0:30")},
            // let go after repeats that came before it: no jump
            {Qt::Key_Left, heldFor(20), false, true, QStringLiteral("0:30")},
            // a press let go before its jump is made still jumps
            {Qt::Key_Left, heldFor(0), true, true, QStringLiteral("0:25")},
            {Qt::Key_Right, heldFor(12), true, true, QStringLiteral("0:30")},
            {Qt::Key_Home, heldFor(12), true, false, QStringLiteral("0:00")},
        };
        for (const auto& step : steps) {
            queueKeys(window, step.key, step.keys, step.fresh);
            if (step.released) release(window, step.key);
            QTest::qWait(50);
            QCOMPARE(window.windowTitle(),
                     kReplay + step.place + QStringLiteral(" / 1:00 (pauza)"));
        }
    }

    // At the end a jump back plays again at the pace picked there; nothing
    // is ahead to jump or play to.
    void theKeysKeepWorkingAfterTheEnd() {
        std::ostringstream answers;
        TestWindow window(minuteFrom(60'000, answers));
        QVERIFY(window.showActive());
        QTRY_COMPARE(window.windowTitle(), kEnded);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Plus, Qt::Key_Plus,
                                  Qt::Key_Space, Qt::Key_Minus}) {
            QTest::keyClick(&window, key);
            QTest::qWait(20);
            QCOMPARE(window.windowTitle(), kEnded);
        }
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_COMPARE(window.windowTitle(), kReplay + QStringLiteral("0:55 / 1:00 (pauza) 2×"));
        // End plays the rest at once, the pause left behind; at the end Space pauses again.
        QTest::keyClick(&window, Qt::Key_End);
        QTRY_COMPARE(window.windowTitle(), kEnded);
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Home);
        QTRY_COMPARE(window.windowTitle(), kReplay + QStringLiteral("0:00 / 1:00 (pauza) 2×"));
    }

    // A replay from a pipe goes forward only as far as has come through it,
    // and says so, as it says that it cannot go back.
    void aPipedReplaySaysWhereItCannotGo() {
        std::ostringstream answers;
        zidolom::ReplayedPlay mode;
        auto file = std::make_unique<zidolom::TextScriptFile>("load\ntick paddle 200\n", true);
        zidolom::TextScriptFile& pipe = *file;
        mode.script = std::make_unique<zidolom::ScriptStream>(std::move(file));
        mode.answers = &answers;
        TestWindow window(std::move(mode));
        QVERIFY(window.showActive());
        // Played at 16 times its pace to all that has come, then paused there.
        for (int i = 0; i < 4; ++i) QTest::keyClick(&window, Qt::Key_Plus);
        QTRY_COMPARE(window.windowTitle(), kReplay + QStringLiteral("0:02 16×"));
        QTest::keyClick(&window, Qt::Key_Space);
        const QString paused = kReplay + QStringLiteral("0:02 (pauza) 16×");
        QTest::keyClick(&window, Qt::Key_Right);
        QTRY_COMPARE(window.windowTitle(),
                     paused + QStringLiteral(" – snimka iz cijevi ne ide naprijed"));
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_COMPARE(window.windowTitle(),
                     paused + QStringLiteral(" – snimka iz cijevi ne ide natrag"));
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_COMPARE(window.windowTitle(), kReplay + QStringLiteral("0:02 16×"));
        pipe.write("", false);
    }
};

QTEST_MAIN(ReplayWindowKeysTest)
#include "replay_window_keys_test.moc"
