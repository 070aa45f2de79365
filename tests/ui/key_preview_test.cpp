/*
 * Sends keys to the game window, its widgets, another window and an open menu, then reads the
 * game's state to see which ones it heard. Each test starts with a new, active window, because
 * focus and activation decide where keys go and a paddle or timer left running would spoil the
 * next test.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "support/quiet_desktop.h"
#include "support/test_window.h"
#include "ui/main_window.h"
#include "ui/playfield_widget.h"

using zidolom::MainWindow;

// Key preview: the game hears the keys of its window whichever of the
// window's widgets has the focus, and no keys of other windows or menus.
class KeyPreviewTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        useQuietDesktop(config_.path());
    }

    void init() {
        window_ = std::make_unique<zidolom::TestWindow>();
        QVERIFY(window_->showActive());
    }

    void cleanup() { window_.reset(); }

    void keysReachTheGameWhicheverWidgetHasTheFocus_data() {
        QTest::addColumn<QString>("focus");
        // The empty name matches neither branch of the test, so focused stays null and the keys go
        // to the window itself.
        QTest::newRow("no widget") << QString();
        QTest::newRow("playfield") << QStringLiteral("playfield");
        QTest::newRow("menu bar") << QStringLiteral("menu bar");
    }

    void keysReachTheGameWhicheverWidgetHasTheFocus() {
        QFETCH(QString, focus);
        QWidget* focused = nullptr;
        if (focus == "playfield") {
            focused = window_->centralWidget()->findChild<zidolom::PlayfieldWidget*>();
        } else if (focus == "menu bar") {
            focused = window_->menuBar();
        }
        if (focused != nullptr) focused->setFocus();
        // Proves that setFocus took effect, or, in the row without a widget, that nothing in the
        // new window holds the focus.
        QCOMPARE(QApplication::focusWidget(), focused);
        // Keys go where the window system sends them: to the focus, else the window.
        QWidget* receiver = focused != nullptr ? focused : window_.get();
        QTest::keyPress(receiver, Qt::Key_Right);
        QCOMPARE(window_->game().state().intPaddleDir, 1);
        QTest::keyRelease(receiver, Qt::Key_Right);
        QCOMPARE(window_->game().state().intPaddleDir, 0);
        QTest::keyClick(receiver, Qt::Key_Return);
        // The timer reports -1 while it runs and 0 while it stands, so Return has started the
        // ball.
        QCOMPARE(window_->game().BallTimer()->running(), -1);
    }

    void keysOfAnotherWindowStayThere() {
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(&other, Qt::Key_Return);
        // Pressed and not released, so a direction that had leaked into the game would still be
        // set when it is read.
        QTest::keyPress(&other, Qt::Key_Left);
        QCOMPARE(window_->game().state().intPaddleDir, 0);
        QCOMPARE(window_->game().BallTimer()->running(), 0);
    }

    void keysOfAnOpenMenuStayThere() {
        QMenu* level = window_->menuBar()->actions().at(1)->menu();
        // popup returns at once, unlike exec, so the test can go on to send keys to the open menu.
        level->popup(window_->mapToGlobal(QPoint(40, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(level));
        QTest::keyClick(level, Qt::Key_Left);
        QCOMPARE(window_->game().state().intPaddleDir, 0);
        level->hide();
    }

  private:
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir config_;
    std::unique_ptr<zidolom::TestWindow> window_;
};

QTEST_MAIN(KeyPreviewTest)
#include "key_preview_test.moc"
