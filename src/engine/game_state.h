#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/difficulty.h"

namespace zidolom {

// Screen rectangle of the taskbar, in screen pixels.
struct TaskbarRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The game window's whole record of play. Fields keep the names, order and
// widths the rest of the game relies on: 16-bit positions, 32-bit scores.
struct GameState {
    TaskbarRect rctTaskbar;
    int16_t intBallDX = 0;
    int16_t intBallDY = 0;
    int16_t intPaddleDir = 0;
    int16_t intRows = 0;
    int16_t intBlockIndex = 0;
    std::array<std::string, kLevelCount> vntLevelNames;
    int16_t intLevel = 0;
    int32_t lngScore = 0;
    int32_t lngLevelScore = 0;
    int16_t intBalls = 0;
    int16_t intBallX = 0;
    int16_t intBallY = 0;
    int16_t intBallSize = 0;
    int16_t intBlockLeft = 0;
    int16_t intBlockTop = 0;
    int16_t intBlockHeight = 0;
    int16_t intBlockWidth = 0;
    int16_t intPaddleX = 0;
    int16_t intPaddleY = 0;
    int16_t intPaddleHeight = 0;
    int16_t intPaddleWidth = 0;
    int16_t intFieldLeft = 0;
    int16_t intFieldWidth = 0;
};

}  // namespace zidolom
