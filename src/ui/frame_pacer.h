#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRegion>
#include <QTimer>
#include <functional>
#include <vector>

namespace zidolom {

// Gathers the areas of the screen that changed and shows them at most about
// once per display frame: a screen shows only so many frames a second, however
// often the game clocks tick. A change shows at once when the last showing is
// a frame old, else with a later change that comes a frame after the last
// showing, else a frame after it came itself: the screen is never more than a
// frame behind the game. As the game's own ticks carry the showings, the
// pacer seldom wakes the program by itself, and while nothing changes, never.
class FramePacer : public QObject {
    Q_OBJECT

  public:
    using Show = std::function<void(const QRegion&)>;
    // frameRate: the display's frames a second, asked after every showing.
    FramePacer(Show show, std::function<qreal()> frameRate, QObject* parent = nullptr);

    void changed(const QRect& area);

  private:
    void gather(const QRect& area);
    void showChanges();

    Show show_;
    std::function<qreal()> frameRate_;
    qint64 frameNs_ = 0;
    // A few rectangles; one that overlaps another grows it instead of adding.
    std::vector<QRect> pending_;
    // A frame after the oldest change that waits.
    QTimer deadline_;
    QElapsedTimer sinceShown_;
};

}  // namespace zidolom
