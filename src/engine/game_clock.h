#pragma once

#include <cstdint>
#include <optional>

namespace zidolom {

// The game's two clocks: the ball's and the paddle's.
enum class GameClock { Ball, Paddle };

// A game clock as a state line shows it; no period until one was set.
struct ClockReading {
    bool running = false;
    std::optional<int32_t> period;
};

}  // namespace zidolom
