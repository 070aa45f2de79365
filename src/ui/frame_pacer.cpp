#include "ui/frame_pacer.h"

#include <utility>

namespace zidolom {

namespace {

// When the display does not say how often it shows a frame.
constexpr qreal kUsualFrameRate = 60;
// Clocks tick a little late or early: a change this much short of a frame
// after the last showing still shows at once.
constexpr qint64 kEarlyNs = 1'000'000;

}  // namespace

FramePacer::FramePacer(Show show, std::function<qreal()> frameRate, QObject* parent)
    : QObject(parent), show_(std::move(show)), frameRate_(std::move(frameRate)) {
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &FramePacer::showChanges);
}

void FramePacer::changed(const QRect& area) {
    gather(area);
    if (!sinceShown_.isValid() || sinceShown_.nsecsElapsed() >= frameNs_ - kEarlyNs) {
        showChanges();
    } else if (!deadline_.isActive()) {
        // Whole milliseconds, rounded down: never later than a frame.
        deadline_.start(static_cast<int>(frameNs_ / 1'000'000));
    }
}

// A sprite's old and new places overlap: one rectangle around both is
// hardly bigger, and cheaper to carry than their exact outline.
void FramePacer::gather(const QRect& area) {
    for (QRect& waiting : pending_) {
        if (waiting.intersects(area)) {
            waiting |= area;
            return;
        }
    }
    pending_.push_back(area);
}

void FramePacer::showChanges() {
    deadline_.stop();
    QRegion changes;
    for (const QRect& area : pending_) changes += area;
    pending_.clear();
    show_(changes);
    sinceShown_.start();
    // The display is asked once a showing, not on every change.
    const qreal rate = frameRate_();
    frameNs_ = static_cast<qint64>(1e9 / (rate > 0 ? rate : kUsualFrameRate));
}

}  // namespace zidolom
