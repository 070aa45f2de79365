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
    pending_ += area;
    const qreal rate = frameRate_();
    const qint64 frameNs = static_cast<qint64>(1e9 / (rate > 0 ? rate : kUsualFrameRate));
    if (!sinceShown_.isValid() || sinceShown_.nsecsElapsed() >= frameNs - kEarlyNs) {
        showChanges();
    } else if (!deadline_.isActive()) {
        // Whole milliseconds, rounded down: never later than a frame.
        deadline_.start(static_cast<int>(frameNs / 1'000'000));
    }
}

void FramePacer::showChanges() {
    deadline_.stop();
    show_(pending_);
    pending_ = QRegion();
    sinceShown_.start();
}

}  // namespace zidolom
