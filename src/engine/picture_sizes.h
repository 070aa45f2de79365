#pragma once

namespace zidolom {

// The sizes of the pictures the game ships, in pixels: the ball, the brick
// cell the brick looks are stretched into, and the paddle. A headless game
// takes pictures of other sizes only when told.
struct PictureSizes {
    int ball = 6;
    int blockWidth = 31;
    int blockHeight = 23;
    int paddleWidth = 34;
    int paddleHeight = 6;
    friend bool operator==(const PictureSizes&, const PictureSizes&) = default;
};

}  // namespace zidolom
