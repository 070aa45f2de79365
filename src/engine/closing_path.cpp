#include "engine/closing_path.h"

#include <cmath>

#include "engine/twips.h"

namespace zidolom {

int32_t ClosingFloor(const TaskbarRect& rctTaskbar, double screenHeightTwips) {
    const int64_t floor = int64_t{rctTaskbar.top} * kTwipsPerPixel;
    if (floor > 0) return static_cast<int32_t>(floor);
    return static_cast<int32_t>(std::nearbyint(screenHeightTwips));
}

ClosingPath::ClosingPath(int32_t lngFloor, int64_t top, int64_t left)
    : lngFloor_(lngFloor), lngCeiling_(lngFloor - 4000), top_(top), left_(left) {
    // A window that starts low rises no higher than where it started.
    if (lngCeiling_ < top_) lngCeiling_ = static_cast<int32_t>(top_);
}

std::optional<ClosingMove> ClosingPath::next() {
    for (;;) {
        switch (phase_) {
            case Phase::Fall:
                if (top_ < lngFloor_) return bounceMove(lngStep_);
                phase_ = Phase::Rise;
                break;
            case Phase::Rise:
                if (top_ > lngCeiling_) return bounceMove(-lngStep_);
                phase_ = bouncesEnd() ? Phase::FinalFall : Phase::Fall;
                break;
            case Phase::FinalFall:
                if (top_ < int64_t{lngFloor_} + 15000) return finalMove();
                phase_ = Phase::Done;
                break;
            case Phase::Done:
                return std::nullopt;
        }
    }
}

// The bounces end once the ceiling is low and the window is down; otherwise
// the next bounce peaks 1000 twips lower and moves in smaller steps.
bool ClosingPath::bouncesEnd() {
    if (lngCeiling_ >= 10000 && top_ >= lngFloor_) return true;
    lngCeiling_ += 1000;
    lngStep_ -= 5;
    if (lngStep_ <= 0) lngStep_ = 5;
    return false;
}

// A bounce move lets pending events through first and drifts a pixel right.
ClosingMove ClosingPath::bounceMove(int32_t dy) {
    top_ += dy;
    left_ += kTwipsPerPixel;
    return {top_, left_, true};
}

// The final fall goes straight down and lets nothing through.
ClosingMove ClosingPath::finalMove() {
    top_ += lngStep_;
    return {top_, left_, false};
}

}  // namespace zidolom
