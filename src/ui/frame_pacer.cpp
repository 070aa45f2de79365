#include "ui/frame_pacer.h"

#include <utility>

namespace zidolom {

namespace {

// When the display does not say how often it shows a frame.
constexpr qreal kUsualFrameRate = 60;

}  // namespace

FramePacer::FramePacer(Show show, std::function<qreal()> frameRate, QObject* parent)
    : QObject(parent), show_(std::move(show)), frameRate_(std::move(frameRate)) {
    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    connect(&nextFrame_, &QTimer::timeout, this, &FramePacer::showChanges);
}

void FramePacer::changed(const QRect& area) {
    pending_ += area;
    if (nextFrame_.isActive()) return;
    const qreal rate = frameRate_();
    const qint64 frameNs = static_cast<qint64>(1e9 / (rate > 0 ? rate : kUsualFrameRate));
    const qint64 waitNs = sinceShown_.isValid() ? frameNs - sinceShown_.nsecsElapsed() : 0;
    // Whole milliseconds, rounded down: the next frame may come a little
    // early, never late.
    if (waitNs < 1'000'000) {
        showChanges();
    } else {
        nextFrame_.start(static_cast<int>(waitNs / 1'000'000));
    }
}

void FramePacer::showChanges() {
    show_(pending_);
    pending_ = QRegion();
    sinceShown_.start();
}

}  // namespace zidolom
