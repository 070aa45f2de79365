/*
 * Keeps a running flag and a period for its driver to read, and ignores both setters once
 * released.
 */
#include "session/manual_clock.h"

namespace zidolom {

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
