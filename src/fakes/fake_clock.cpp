/*
 * Keeps the settings a game gives its clock. Once released, the clock stands still and the setters
 * change nothing, so the last settings stay.
 */
#include "fakes/fake_clock.h"

namespace zidolom {

void FakeClock::setMode(int32_t value) {
    if (!released_) mode_ = value;
}

void FakeClock::setSubordinateValue(int32_t value) {
    if (!released_) subordinate_ = value;
}

void FakeClock::setPeriod(int32_t milliseconds) {
    if (!released_) period_ = milliseconds;
}

void FakeClock::setEnabled(int16_t flag) {
    if (!released_) running_ = flag != 0;
}

void FakeClock::release() {
    running_ = false;
    released_ = true;
}

}  // namespace zidolom
