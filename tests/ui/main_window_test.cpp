#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "support/test_window.h"
#include "ui/main_window.h"
#include "ui/playfield_widget.h"
#include "ui/version.h"

using zidolom::GameState;
using zidolom::MainWindow;
using zidolom::PlayfieldWidget;

namespace {

// Titles are compared with their mnemonic mark, so "&Igra" matches and "Igra" does not. The result
// is null when no entry of the menu bar has the title.
QMenu* menuTitled(const QMainWindow& window, const QString& title) {
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

// A separator normally gives an empty text, so comparing the whole list would also reveal a stray
// one.
QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
}

// Returns null for an unknown text, and the callers use the result directly, so the text passed in
// must match the menu's exactly, ampersand included.
QAction* item(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// pos() is relative to a label's own parent, so the place is in client coordinates only for a
// direct child of the client. An empty string stands for "no label there" and fails the comparison
// with a caption.
QString labelAt(const QWidget& client, QPoint place) {
    for (const QLabel* label : client.findChildren<QLabel*>()) {
        if (label->pos() == place) return label->text();
    }
    return {};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, ahead of the first init, so the variable is in place before any window can look
    // for its settings.
    void initTestCase() {
        // The record store must never touch the real user's settings.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    // If the window is not exposed, the failed check here makes QtTest skip the test function
    // instead of running it on a window that cannot be seen.
    void init() {
        window_ = std::make_unique<zidolom::TestWindow>();
        QVERIFY(window_->showExposed());
    }

    // Without this the old window would live until the assignment in the next init, which builds
    // the new one first, so two game windows would exist at once.
    void cleanup() { window_.reset(); }

    void hasItsCaptionSizeAndLayout() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION));
        QCOMPARE(window_->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QWidget* client = window_->centralWidget();
        QCOMPARE(client->size(), QSize(634, 446));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        auto* field = client->findChild<PlayfieldWidget*>();
        QVERIFY(field);
        QCOMPARE(field->geometry(), QRect(4, 15, 622, 418));
        QCOMPARE(labelAt(*client, {281, 0}), QStringLiteral("Normalno: 0"));
        QCOMPARE(labelAt(*client, {467, 0}), QStringLiteral("Broj loptica: 5"));
    }

    void hasTheGameAndDifficultyMenus() {
        QCOMPARE(window_->menuBar()->actions().size(), 2);
        const QMenu* game = menuTitled(*window_, QStringLiteral("&Igra"));
        QVERIFY(game);
        QCOMPARE(itemTexts(game),
                 (QStringList{"&Autor", "&Rekord", "&Nova-Igra", "&Zvuk", "&Tipke", "I&zlaz"}));
        QList<QKeySequence> accessKeys;
        for (const QAction* action : game->actions()) {
            QVERIFY(!action->isSeparator() && action->isEnabled());
            accessKeys << QKeySequence::mnemonic(action->text());
        }
        // The key is the letter behind the ampersand: "&Nova-Igra" gives Alt+N. "&Zvuk" and
        // "I&zlaz" both give Alt+Z, so that key is expected twice.
        QCOMPARE(accessKeys, (QList<QKeySequence>{QKeySequence("Alt+A"), QKeySequence("Alt+R"),
                                                  QKeySequence("Alt+N"), QKeySequence("Alt+Z"),
                                                  QKeySequence("Alt+T"), QKeySequence("Alt+Z")}));
        QCOMPARE(item(game, "&Nova-Igra")->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(item(game, "&Zvuk")->isChecked());
        const QMenu* level = menuTitled(*window_, QStringLiteral("&Težina"));
        QVERIFY(level);
        QCOMPARE(itemTexts(level), (QStringList{"&Lako", "&Normalno", QStringLiteral("&Teško")}));
        // The marks come in menu order, so the one in the middle is "&Normalno", the level the
        // score caption also names at the start.
        QCOMPARE(checks(level), (QList<bool>{false, true, false}));
    }

    void choosingALevelMovesTheCheckAndRenamesTheScore() {
        QMenu* level = menuTitled(*window_, QStringLiteral("&Težina"));
        // trigger() calls the connected code before it returns, so the marks, the caption and the
        // state can be read at once, with no waiting.
        item(level, "&Lako")->trigger();
        QCOMPARE(checks(level), (QList<bool>{true, false, false}));
        QCOMPARE(labelAt(*window_->centralWidget(), {281, 0}), QStringLiteral("Lako: 0"));
        QCOMPARE(window_->game().state().intLevel, 0);
    }

    void enterServesAndGreysTheLevelMenuUntilANewGame() {
        QMenu* level = menuTitled(*window_, QStringLiteral("&Težina"));
        QTest::keyClick(window_.get(), Qt::Key_Return);
        // running() reads -1 while the clock runs and 0 while it stands, hence the comparison with
        // numbers.
        QVERIFY(window_->game().BallTimer()->running() == -1);
        QVERIFY(!level->isEnabled());
        QTest::keyClick(window_.get(), Qt::Key_F5);
        QVERIFY(level->isEnabled());
        QCOMPARE(window_->game().BallTimer()->running(), 0);
    }

    // Key events only set the direction; the position changes when the clock ticks, which happens
    // inside qWait and QTRY_VERIFY. The release must therefore come after the position check.
    void heldArrowMovesThePaddleOnTheClock() {
        const int start = window_->game().state().intPaddleX;
        QTest::keyPress(window_.get(), Qt::Key_Right);
        // Auto-repeat release/press pairs while the key is held keep it moving.
        for (int i = 0; i < 5; ++i) {
            // The last argument marks the event as auto-repeat, which QTest::keyPress does not
            // offer, so these events are built and sent by hand.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(window_.get(), &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(window_.get(), &press);
            QTest::qWait(20);
        }
        QCOMPARE(window_->game().state().intPaddleDir, 1);
        QTRY_VERIFY(window_->game().state().intPaddleX > start + 8);
        QTest::keyRelease(window_.get(), Qt::Key_Right);
        QCOMPARE(window_->game().state().intPaddleDir, 0);
    }

    // Hold Right, open the records box, let Right go inside it, close it with
    // Enter: the paddle stands still.
    void arrowReleasedInsideABoxStopsThePaddle() {
        QTest::keyPress(window_.get(), Qt::Key_Right);
        QCOMPARE(window_->game().state().intPaddleDir, 1);
        bool boxWasOpen = false;
        // Must be queued before the menu item is triggered: the box runs its own event loop, and
        // trigger() returns only once the box is closed.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            boxWasOpen = box != nullptr && box != window_.get();
            // Leaves early rather than sending keys to a null widget; the QVERIFY after the
            // trigger then reports the failure.
            if (!boxWasOpen) return;
            // The release goes to the box, so the game window never receives it and has to stop
            // the paddle by some other way than the key-up.
            QTest::keyRelease(box, Qt::Key_Right);
            QTest::keyClick(box, Qt::Key_Return);
        });
        item(menuTitled(*window_, QStringLiteral("&Igra")), "&Rekord")->trigger();

        QVERIFY(boxWasOpen);
        QCOMPARE(window_->game().state().intPaddleDir, 0);
        const int16_t standing = window_->game().state().intPaddleX;
        QTest::qWait(100);
        QCOMPARE(window_->game().state().intPaddleX, standing);
    }

    // No release is sent after the first press, so the direction can only return to 0 through the
    // loss of focus itself.
    void arrowHeldWhileTheWindowLosesTheFocusStopsThePaddle() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyPress(window_.get(), Qt::Key_Left);
        QCOMPARE(window_->game().state().intPaddleDir, -1);

        // A second top-level window of the same process plays the part of another program, since
        // activating it takes the focus away just the same.
        QWidget otherProgram;
        otherProgram.show();
        otherProgram.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherProgram));

        QCOMPARE(window_->game().state().intPaddleDir, 0);
        // Back in the window, a fresh press steers again.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyPress(window_.get(), Qt::Key_Left);
        QCOMPARE(window_->game().state().intPaddleDir, -1);
        QTest::keyRelease(window_.get(), Qt::Key_Left);
    }

    // An open menu takes the keys as well: Right, held into the game menu,
    // would be let go there.
    void arrowHeldIntoAnOpenMenuStopsThePaddle() {
        QTest::keyPress(window_.get(), Qt::Key_Right);
        QCOMPARE(window_->game().state().intPaddleDir, 1);
        QMenu* game = menuTitled(*window_, QStringLiteral("&Igra"));
        // popup() returns at once, unlike exec(), so the test can look at the state while the menu
        // is still open.
        game->popup(window_->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(game));
        QCOMPARE(window_->game().state().intPaddleDir, 0);
        game->close();
    }

    // The game is heard through the cue player the window was given.
    void aBrickHitIsHeardThroughTheWindowsCuePlayer() {
        QTest::keyClick(window_.get(), Qt::Key_Return);
        // The ball flies on the real clock, so the first hit may take a while; the macro polls for
        // up to ten seconds and goes on as soon as the score rises.
        QTRY_VERIFY_WITH_TIMEOUT(window_->game().state().lngScore > 0, 10000);
        const std::vector<zidolom::Cue>& played = window_->cuesPlayed();
        QVERIFY(std::find(played.begin(), played.end(), zidolom::Cue::Brick) != played.end());
    }

    void soundItemFlipsTheFlag() {
        QAction* sound = item(menuTitled(*window_, QStringLiteral("&Igra")), "&Zvuk");
        sound->trigger();
        QVERIFY(!sound->isChecked());
        QCOMPARE(window_->game().controls().mnuSoundChecked, 0);
        sound->trigger();
        QVERIFY(sound->isChecked());
        QCOMPARE(window_->game().controls().mnuSoundChecked, -1);
    }

    // The exit item and the close box both play the show and end the program,
    // and the window is never simply closed.
    void everyCloseRequestPlaysTheShowThenEndsTheProgram_data() {
        // QtTest calls this slot first and then runs the test of the same name once per row, with
        // init and cleanup around each run.
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("exit item") << true << false;
        QTest::newRow("close box") << false << false;
        QTest::newRow("minimised, close box") << false << true;
    }

    void everyCloseRequestPlaysTheShowThenEndsTheProgram() {
        QFETCH(bool, fromMenu);
        QFETCH(bool, minimised);
        int ends = 0;
        window_->programEnd = [this, &ends] {
            ++ends;
            // A second request at the end of the show changes nothing.
            window_->close();
        };
        QTest::keyClick(window_.get(), Qt::Key_Return);
        QVERIFY(window_->game().BallTimer()->running() == -1);
        const GameState before = window_->game().state();
        if (minimised) window_->setWindowState(Qt::WindowMinimized);
        if (fromMenu) {
            item(menuTitled(*window_, QStringLiteral("&Igra")), "I&zlaz")->trigger();
        } else {
            window_->close();
        }
        QCOMPARE(ends, 1);
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->windowState(), Qt::WindowNoState);
        QCOMPARE(window_->game().BallTimer(), nullptr);
        QCOMPARE(window_->game().PaddleTimer(), nullptr);
        // No taskbar on this screen: the window lands on the screen's bottom
        // edge and falls 15000 twips (1000 pixels) below it.
        const int screenBottom = window_->screen()->geometry().bottom() + 1;
        QVERIFY2(window_->y() >= screenBottom + 1000, qPrintable(QString::number(window_->y())));
        QCOMPARE(window_->width(), 267);
        // Nothing that needs the released clocks happens afterwards.
        QTest::keyClick(window_.get(), Qt::Key_F5);
        item(menuTitled(*window_, QStringLiteral("&Težina")), "&Lako")->trigger();
        QTest::keyClick(window_.get(), Qt::Key_Return);
        QCOMPARE(window_->game().state().intLevel, before.intLevel);
        QCOMPARE(window_->game().state().intBalls, before.intBalls);
        QCOMPARE(window_->game().state().intBallX, before.intBallX);
    }

    void paintsTheWallAndThePaddle() {
        auto* field = window_->centralWidget()->findChild<PlayfieldWidget*>();
        const QImage shot = field->grab().toImage();
        QCOMPARE(shot.size(), QSize(622, 418));
        // Inside the border: black above the wall, bricks in rows 0..5, the paddle.
        QCOMPARE(shot.pixelColor(300, 10), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(300, 300), QColor(Qt::black));
        // The leading 1 in each coordinate is the border. The two samples fit rows 23 pixels
        // apart: row 0 starts at 23 and row 5 at 23 + 5 * 23 = 138, and 11 more lands inside the
        // brick.
        QVERIFY(shot.pixelColor(1 + 15, 1 + 23 + 11) != QColor(Qt::black));
        QVERIFY(shot.pixelColor(1 + 604, 1 + 138 + 11) != QColor(Qt::black));
        const QColor paddle = shot.pixelColor(1 + 209 + 17, 1 + 402 + 3);
        // Black and grey have equal channels, so a margin of more than 60 rules them out without
        // tying the test to one exact shade of red.
        QVERIFY(paddle.red() > paddle.green() + 60);
    }

  private:
    // An item that cannot be checked counts as false, the same as one that is merely unchecked.
    static QList<bool> checks(const QMenu* menu) {
        QList<bool> marks;
        for (const QAction* action : menu->actions()) marks << action->isChecked();
        return marks;
    }

    // Declared before window_, so it is destroyed after it and the folder outlasts any window that
    // uses it.
    QTemporaryDir config_;
    std::unique_ptr<zidolom::TestWindow> window_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
