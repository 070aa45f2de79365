#include <cmath>
#include <cstdlib>

#include "engine/arithmetic.h"
#include "engine/game.h"

namespace zidolom {

void Game::ServeBall() {
    if (st_.intBalls == 0) return;
    st_.intBallX = roundToInt16(st_.intPaddleX + st_.intPaddleWidth / 2.0 - st_.intBallSize / 2.0);
    st_.intBallY = roundToInt16(field_.picPaddle().top - st_.intBallSize - 2);
    field_.MoveBall(st_.intBallX, st_.intBallY);

    const double toward = 2.0 * ports_.random.Rnd() - 1.0;
    const int16_t sign = toward < 0 ? -1 : 1;
    const double speed = std::floor(2.0 * ports_.random.Rnd() + 1.0);
    st_.intBallDX = static_cast<int16_t>(sign * static_cast<int16_t>(speed));
    // With Rnd in [0, 1) the sideways speed is 1 or 2, so this gives -4 or -3 and the ball starts
    // upwards.
    st_.intBallDY = static_cast<int16_t>(std::abs(st_.intBallDX) - 5);

    setLevelMenuEnabled(false);
    if (BallTimer_ != nullptr) BallTimer_->setEnabled(-1);
}

void Game::BallTimer_Timer() {
    st_.intBallX = add16(st_.intBallX, st_.intBallDX);
    st_.intBallY = add16(st_.intBallY, st_.intBallDY);
    bounceOffWalls();
    if (!meetPaddle()) return;

    const int16_t right = add16(st_.intBallX, st_.intBallSize);
    const int16_t bottom = add16(st_.intBallY, st_.intBallSize);
    // The corners' cells are found before any is probed: the four divisions
    // then run side by side rather than one after another.
    const int top = floorDiv(st_.intBallY, st_.intBlockHeight);
    const int low = floorDiv(bottom, st_.intBlockHeight);
    const int left = floorDiv(st_.intBallX, st_.intBlockWidth);
    const int far = floorDiv(right, st_.intBlockWidth);
    const bool hit = probeCorner(top, left) || probeCorner(top, far) || probeCorner(low, left) ||
                     probeCorner(low, far);
    if (hit) {
        hitBrick();
    } else {
        field_.MoveBall(st_.intBallX, st_.intBallY);
    }
}

// At most one wall per tick; the step is turned to point away, not negated.
void Game::bounceOffWalls() {
    const int16_t across = static_cast<int16_t>(std::abs(st_.intBallDX));
    if (st_.intBallX <= 0) {
        st_.intBallDX = across;
    } else if (st_.intBallX + st_.intBallSize >= st_.intFieldWidth) {
        st_.intBallDX = static_cast<int16_t>(-across);
    } else if (st_.intBallY <= 0) {
        st_.intBallDY = static_cast<int16_t>(std::abs(st_.intBallDY));
    } else {
        return;
    }
    playCue(Cue::Wall);
}

// Whether the tick goes on to the bricks: false once the ball is lost.
bool Game::meetPaddle() {
    const Element& paddle = field_.picPaddle();
    // A rising ball passes, so one rebound is not counted again while the ball is still low.
    if (st_.intBallY + st_.intBallSize < paddle.top || st_.intBallDY <= 0) return true;
    if (!catchBall(paddle.left)) {
        loseBall();
        return false;
    }
    rebound(paddle.left);
    return true;
}

// The paddle's span, widened on each side by the ball's horizontal step.
bool Game::catchBall(int paddleLeft) {
    const int across = std::abs(st_.intBallDX);
    return st_.intBallX + st_.intBallSize > paddleLeft - across &&
           st_.intBallX < paddleLeft + st_.intPaddleWidth + across;
}

void Game::loseBall() {
    stopBallClock();
    // This tick's position was not drawn, so the last drawn place is erased.
    field_.EraseBall(field_.picBall().left, field_.picBall().top);
    st_.intBalls = add16(st_.intBalls, -1);
    st_.intPaddleDir = 0;
    writeBallsLabel();
    playCue(Cue::LostBall);
    if (st_.intBalls == 0) ports_.records.CheckHighScore(st_);
}

// Where the ball meets the paddle sets its new angle; the ends speed it up.
void Game::rebound(int paddleLeft) {
    const double centre = st_.intBallX + st_.intBallSize / 2.0;
    const int paddleRight = paddleLeft + st_.intPaddleWidth;
    const int across = std::abs(st_.intBallDX);
    const int faster = across < 4 ? across + 1 : across;
    // The centre is tested first, since a ball past an end would also meet the overlap tests
    // below. With the paddle from 100 to 134 and a ball of 6, x 131 speeds up to the right, 128
    // only turns right, and 101 to 127 keep the direction.
    if (centre >= paddleRight) {
        st_.intBallDX = static_cast<int16_t>(faster);
    } else if (centre <= paddleLeft) {
        st_.intBallDX = static_cast<int16_t>(-faster);
    } else if (st_.intBallX + st_.intBallSize >= paddleRight) {
        st_.intBallDX = static_cast<int16_t>(across);
    } else if (st_.intBallX <= paddleLeft) {
        st_.intBallDX = static_cast<int16_t>(-across);
    }
    // The sideways step stops growing at 4, so the vertical one stays between -4 and -1 and points
    // up.
    st_.intBallDY = static_cast<int16_t>(std::abs(st_.intBallDX) - 5);
    playCue(Cue::Paddle);
}

}  // namespace zidolom
