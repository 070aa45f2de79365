/*
 * Keeps the settings last written to a clock until release() stops it; after that every setter is
 * ignored, so it cannot be started again.
 */
#include "manual_clock.h"

namespace zidolom {

void ManualClock::setMode(int32_t value) {
    if (!released_) mode_ = value;
}

void ManualClock::setSubordinateValue(int32_t value) {
    if (!released_) subordinate_ = value;
}

void ManualClock::setPeriod(int32_t milliseconds) {
    if (!released_) period_ = milliseconds;
}

void ManualClock::setEnabled(int16_t flag) {
    if (!released_) running_ = flag != 0;
}

void ManualClock::release() {
    running_ = false;
    released_ = true;
}

}  // namespace zidolom
