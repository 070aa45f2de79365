#pragma once

#include <cstdint>
#include <optional>

#include "engine/game_state.h"

namespace zidolom {

// The line the closing window lands on: the taskbar's top edge, or the
// screen's bottom when there is no taskbar below the screen's top.
int32_t ClosingFloor(const TaskbarRect& rctTaskbar, double screenHeightTwips);

// One move of the closing show: where the window's top-left corner goes, in
// twips, and whether the game lets pending events through before it.
struct ClosingMove {
    int64_t top = 0;
    int64_t left = 0;
    bool processEvents = false;
};

// The closing show's path: the window falls to the floor, bounces lower and
// lower while drifting right, then drops off the screen. It keeps its own
// twips position, so it always ends, whatever the window system does with
// each move.
class ClosingPath {
  public:
    ClosingPath(int32_t lngFloor, int64_t top, int64_t left);

    // The next move; none once the window has fallen off the screen.
    std::optional<ClosingMove> next();

  private:
    enum class Phase { Fall, Rise, FinalFall, Done };

    bool bouncesEnd();
    ClosingMove bounceMove(int32_t dy);
    ClosingMove finalMove();

    int32_t lngFloor_;
    int32_t lngCeiling_;
    int32_t lngStep_ = 40;
    int64_t top_;
    int64_t left_;
    Phase phase_ = Phase::Fall;
};

}  // namespace zidolom
