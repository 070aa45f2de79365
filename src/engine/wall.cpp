/*
 * Resets a game or a level and lays out its bricks. NewGame clears the score and sets the row
 * count to 0, then NewLevel places the ball, takes the next depth from nextWallRows and has
 * buildWall show the bricks. From 0 rows the walls are 6, 12 and 14 deep, then stay at 14.
 */
#include "engine/wall.h"

#include "engine/arithmetic.h"
#include "engine/game.h"

namespace zidolom {

void Game::NewGame() {
    for (int slot = 1; slot < Playfield::kSlots; ++slot) field_.showBrick(slot, false);
    st_.intPaddleX = static_cast<int16_t>(35 * st_.intBallSize - 1);
    field_.movePaddleElement(st_.intPaddleX, st_.intPaddleY);
    field_.MovePaddle(field_.picPaddle().left, field_.picPaddle().top);
    field_.EraseBall(field_.picBall().left, field_.picBall().top);
    st_.intRows = 0;
    st_.lngScore = 0;
    st_.intBalls = kBallsPerGame;
    writeScoreLabel();
    writeBallsLabel();
    setLevelMenuEnabled(true);
    NewLevel();
}

void Game::NewLevel() {
    st_.lngLevelScore = 0;
    stopBallClock();
    // Centres the ball over the paddle: a 34-pixel paddle and a 6-pixel ball put it 17 - 3 = 14
    // pixels right of the paddle's left edge.
    st_.intBallX = roundToInt16(st_.intPaddleX + st_.intPaddleWidth / 2.0 - st_.intBallSize / 2.0);
    st_.intBallY = roundToInt16(field_.picPaddle().top - st_.intBallSize - 2);
    field_.MoveBall(st_.intBallX, st_.intBallY);
    field_.EraseBall(field_.picBall().left, field_.picBall().top);
    st_.intRows = nextWallRows(st_.intRows);
    buildWall();
}

void Game::buildWall() {
    for (int row = 0; row < st_.intRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int slot = row * kColumns + column;
            field_.moveBrick(slot, column * st_.intBlockWidth, (row + 1) * st_.intBlockHeight);
            // The last two rows keep the picture their slots already have; in 6 rows, rows 0 and 1
            // get Look0, 2 and 3 Look1.
            if (rowGetsLook(row, st_.intRows)) field_.setBrickPicture(slot, lookOfRow(row));
            field_.showBrick(slot, true);
        }
    }
}

}  // namespace zidolom
