#pragma once

namespace zidolom {

// The playfield grows with the ball: it is this many balls high.
inline constexpr int kFieldHeightInBalls = 69;
// The field's left edge as the game record holds it, the same for every ball.
inline constexpr int kFieldLeft = 4;

// The playfield's outer width and height; its drawing area is two pixels less each way.
constexpr int fieldWidth(int ballSize) {
    return 200 + 70 * ballSize + 2;
}
constexpr int fieldHeight(int ballSize) {
    return kFieldHeightInBalls * ballSize + 4;
}

// The paddle's top: two paddle heights above the bottom of the field's rows of balls.
constexpr int paddleLine(int ballSize, int paddleHeight) {
    return kFieldHeightInBalls * ballSize - 2 * paddleHeight;
}

}  // namespace zidolom
