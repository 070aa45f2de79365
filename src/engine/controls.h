#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/difficulty.h"

namespace zidolom {

// What the window's labels and menus show; the game writes it, a view draws it.
struct Controls {
    std::string lblScore;
    std::string lblBallsLeft;
    bool mnuLevelMainEnabled = true;
    std::array<bool, kLevelCount> mnuLevelChecked{};
    // The sound flag lives in the check mark, as a 16-bit truth value.
    int16_t mnuSoundChecked = -1;
};

}  // namespace zidolom
