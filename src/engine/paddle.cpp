#include "engine/arithmetic.h"
#include "engine/game.h"

namespace zidolom {

// One paddle clock tick: 4 px in the held direction, stopped at either edge.
void Game::PaddleTimer_Timer() {
    const bool movesLeft = st_.intPaddleDir == -1 && st_.intPaddleX > st_.intFieldLeft - 5;
    const bool movesRight = st_.intPaddleDir == 1 && st_.intPaddleX + st_.intPaddleWidth <
                                                         st_.intFieldLeft + st_.intFieldWidth - 4;
    if (movesLeft || movesRight) {
        st_.intPaddleX = add16(st_.intPaddleX, st_.intPaddleDir * 4);
        field_.MovePaddle(st_.intPaddleX - 2, st_.intPaddleY);
    }
    // A low ball may have stamped over the paddle: the element draws itself again.
    if (st_.intBallY + 2 * st_.intBallSize >= st_.intPaddleY) field_.repaintPaddle();
}

}  // namespace zidolom
