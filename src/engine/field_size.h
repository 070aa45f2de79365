#pragma once

namespace zidolom {

// The playfield grows with the ball: it is this many balls high.
inline constexpr int kFieldHeightInBalls = 69;

// The playfield's width and height, its two-pixel frame included.
constexpr int fieldWidth(int ballSize) {
    return 200 + 70 * ballSize + 2;
}
constexpr int fieldHeight(int ballSize) {
    return kFieldHeightInBalls * ballSize + 4;
}

// The top of the paddle: two paddle heights above the field's bottom row of balls.
constexpr int paddleLine(int ballSize, int paddleHeight) {
    return kFieldHeightInBalls * ballSize - 2 * paddleHeight;
}

}  // namespace zidolom
