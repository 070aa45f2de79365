#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRegion>
#include <QTimer>
#include <functional>

namespace zidolom {

// Gathers the areas of the screen that changed and shows them at most once
// per display frame: a screen shows only so many frames a second, however
// often the game clocks tick. A change is shown at once when the last showing
// is a frame or more ago, else with the next frame, so the screen is never
// more than a frame behind the game. While nothing changes, nothing wakes.
class FramePacer : public QObject {
    Q_OBJECT

  public:
    using Show = std::function<void(const QRegion&)>;
    // frameRate: the display's frames a second, asked each time a frame is planned.
    FramePacer(Show show, std::function<qreal()> frameRate, QObject* parent = nullptr);

    void changed(const QRect& area);
    // True while changes wait for the next frame.
    bool frameDue() const { return nextFrame_.isActive(); }

  private:
    void showChanges();

    Show show_;
    std::function<qreal()> frameRate_;
    QRegion pending_;
    QTimer nextFrame_;
    QElapsedTimer sinceShown_;
};

}  // namespace zidolom
