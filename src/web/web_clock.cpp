#include "web/web_clock.h"

namespace zidolom {

void WebClock::setPeriod(int32_t milliseconds) {
    if (released_ || milliseconds == period_) return;
    period_ = milliseconds;
    ++rhythm_;
}

void WebClock::setEnabled(int16_t flag) {
    if (released_) return;
    const bool start = flag != 0;
    if (start && !running_) ++rhythm_;
    running_ = start;
}

void WebClock::release() {
    released_ = true;
    running_ = false;
}

ClockReading WebClock::reading() const {
    return {running_, period_ > 0 ? std::optional<int32_t>(period_) : std::nullopt};
}

}  // namespace zidolom
