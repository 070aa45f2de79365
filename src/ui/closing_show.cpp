#include "ui/closing_show.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/closing_path.h"
#include "platform/taskbar.h"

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

void PlayClosingShow(QWidget& window, TaskbarRect& rctTaskbar) {
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(new CloseRefusal(handle));
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        window.setWindowState(Qt::WindowNoState);
    }
    const QScreen* screen = window.screen();
    rctTaskbar = taskbarBelow(screen->geometry(), screen->availableGeometry());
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
