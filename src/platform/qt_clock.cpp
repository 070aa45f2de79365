#include "platform/qt_clock.h"

namespace zidolom {

QtClock::QtClock(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtClock::deliverTick);
}

void QtClock::setPeriod(int32_t milliseconds) {
    if (released_ || milliseconds == period_) return;
    period_ = milliseconds;
    timer_.stop();
    arm();
}

void QtClock::setEnabled(int16_t flag) {
    if (released_) return;
    enabled_ = flag != 0;
    if (!enabled_) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        arm();
    }
}

int16_t QtClock::running() const {
    return enabled_ ? -1 : 0;
}

void QtClock::release() {
    timer_.stop();
    enabled_ = false;
    released_ = true;
}

// No timer is armed until the clock has a positive period: a zero interval
// would tick on every pass of the event loop.
void QtClock::arm() {
    if (enabled_ && period_ > 0) timer_.start(period_);
}

// Stopping the timer already takes back a tick that has fallen due, so only
// the handler's own nested event loops need a guard here.
void QtClock::deliverTick() {
    if (handlingTick_) return;
    handlingTick_ = true;
    emit tick(0);
    handlingTick_ = false;
}

}  // namespace zidolom
