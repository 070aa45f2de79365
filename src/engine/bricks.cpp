#include <cstdlib>

#include "engine/arithmetic.h"
#include "engine/game.h"
#include "engine/wall.h"

namespace zidolom {

// Finds the slot under one ball corner; true when a standing brick is there.
bool Game::probeCorner(int row, int column) {
    st_.intBlockIndex = static_cast<int16_t>(row * kColumns + column - kColumns);
    if (st_.intBlockIndex < 0 || st_.intBlockIndex > st_.intRows * kColumns) {
        st_.intBlockIndex = Playfield::NO_BLOCK;
    }
    const BrickSlot& slot = field_.brick(st_.intBlockIndex);
    st_.intBlockLeft = static_cast<int16_t>(slot.left);
    st_.intBlockTop = static_cast<int16_t>(slot.top);
    // Measured from the ball's left edge: a corner that wrapped into a
    // neighbouring row finds a brick far away and misses.
    return slot.visible && std::abs(st_.intBallX - st_.intBlockLeft) <= st_.intBlockWidth;
}

void Game::hitBrick() {
    if (st_.intBallDY > 0) {
        if (st_.intBallY >= st_.intBlockTop - 2) {
            st_.intBallDX = static_cast<int16_t>(-st_.intBallDX);
        } else {
            st_.intBallDY = static_cast<int16_t>(-st_.intBallDY);
        }
    } else if (st_.intBallY + st_.intBallSize <= st_.intBlockTop + st_.intBlockHeight + 2) {
        st_.intBallDX = static_cast<int16_t>(-st_.intBallDX);
    } else {
        st_.intBallDY = static_cast<int16_t>(-st_.intBallDY);
    }
    field_.showBrick(st_.intBlockIndex, false);
    const int32_t points = st_.intRows - st_.intBlockIndex / kColumns;
    st_.lngScore = add32(st_.lngScore, points);
    st_.lngLevelScore = add32(st_.lngLevelScore, points);
    writeScoreLabel();
    playCue(Cue::Brick);
    if (st_.lngLevelScore == wallPoints(st_.intRows)) NewLevel();
}

}  // namespace zidolom
