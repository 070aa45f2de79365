#include "ui/closing_show.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/closing_path.h"
#include "engine/twips.h"
#include "platform/taskbar.h"
#include "platform/window_shade.h"

namespace zidolom {

namespace {

// Moving a window is nearly free, so each move waits this long: a show of
// some 2300 moves then takes two to three seconds.
constexpr std::chrono::microseconds kMovePause(1000);

int toPixels(int64_t twips) {
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / kTwipsPerPixel));
}

// Height as small as the window system allows, about a caption bar, and a
// width of 4000 twips. One pixel is the least: a window of no height is
// taken off the screen altogether.
void shrinkToCaption(QWidget& window) {
    if (window.layout() != nullptr) window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(toPixels(4000), 1);
}

// How long the window manager is given to restore a window before the show.
constexpr int kRestoreWaitMs = 1000;
// A window whose place has not changed for this long is taken as restored.
constexpr int kRestoredStillMs = 100;

// Lets the window system's answers in, not the player's input, until done()
// holds or the window manager has had its time.
template <typename Done>
void waitForTheWindowManager(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < kRestoreWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The show starts from a plain window with its caption bar: one minimised,
// maximised or filling the screen is set back to normal, and one rolled up to
// its caption bar is rolled down, each before its place is read.
void restoreToNormal(QWidget& window) {
    constexpr Qt::WindowStates kSpecial =
        Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window.windowState() & kSpecial) {
        QRect place = window.frameGeometry();
        QElapsedTimer still;
        still.start();
        window.setWindowState(Qt::WindowNoState);
        waitForTheWindowManager([&] {
            if (window.frameGeometry() != place) {
                place = window.frameGeometry();
                still.restart();
            }
            return still.elapsed() >= kRestoredStillMs && !(window.windowState() & kSpecial);
        });
    }
    const QWindow* handle = window.windowHandle();
    if (handle != nullptr && isShaded(*handle)) {
        unshade(*handle);
        waitForTheWindowManager([handle] { return !isShaded(*handle); });
    }
}

// Once the show starts the menus do nothing: an open one closes, and no
// command (a box, a new game, a difficulty) can come between the window and
// its fall.
void silenceMenus(QWidget& window) {
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->isVisible() && popup->windowType() == Qt::Popup) popup->close();
    }
    for (QAction* action : window.findChildren<QAction*>()) action->setEnabled(false);
}

// Keeps the window on the screen through every later close request. Such a
// request would otherwise reach the window system's window while the
// window's own close is still running, and take the window away mid-show.
class CloseRefusal : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
};

}  // namespace

void PlayClosingShow(QWidget& window) {
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(new CloseRefusal(handle));
    silenceMenus(window);
    restoreToNormal(window);
    const QScreen* screen = window.screen();
    const TaskbarRect rctTaskbar = taskbarBelow(screen->geometry(), screen->availableGeometry());
    const int32_t lngFloor =
        ClosingFloor(rctTaskbar, double(screen->geometry().bottom() + 1) * kTwipsPerPixel);
    ClosingPath path(lngFloor, int64_t{window.y()} * kTwipsPerPixel,
                     int64_t{window.x()} * kTwipsPerPixel);
    shrinkToCaption(window);

    while (const std::optional<ClosingMove> move = path.next()) {
        // The final fall lets no input through, only what shows the move.
        QCoreApplication::processEvents(move->processEvents ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        window.move(toPixels(move->left), toPixels(move->top));
        std::this_thread::sleep_for(kMovePause);
    }
}

}  // namespace zidolom
