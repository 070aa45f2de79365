/*
 * Checks the paddle's steps, limits, keys and repainting. Keys only set or clear intPaddleDir; the
 * move itself happens in PaddleTimer_Timer, 4 per tick. Two positions take part: intPaddleX, which
 * the limits apply to, and the drawn picture, which a step places 2 to the left of it.
 */
#include <gtest/gtest.h>

#include "loaded_game.h"

namespace zidolom {
namespace {

using Paddle = LoadedGame;

TEST_F(Paddle, CrossesBetweenItsLimitsIn148Steps) {
    game.Form_KeyDown(37);
    int steps = 0;
    // The way left takes (209 + 3) / 4 = 53 steps and the way back (589 + 3) / 4 = 148, so 200
    // ticks leave some over to show that the paddle stays at its limit.
    for (int i = 0; i < 200; ++i) {
        const int16_t before = st().intPaddleX;
        game.PaddleTimer_Timer();
        steps += st().intPaddleX != before;
    }
    EXPECT_EQ(st().intPaddleX, -3);
    EXPECT_EQ(field().picPaddle().left, -5);
    EXPECT_EQ(steps, 53);

    game.Form_KeyDown(39);
    steps = 0;
    for (int i = 0; i < 200; ++i) {
        const int16_t before = st().intPaddleX;
        game.PaddleTimer_Timer();
        steps += st().intPaddleX != before;
    }
    EXPECT_EQ(st().intPaddleX, 589);
    EXPECT_EQ(field().picPaddle().left, 587);
    EXPECT_EQ(steps, 148);
}

// Loading and a new game put the picture exactly at 209. The first step right sets intPaddleX to
// 213 and the picture to 211; the first step left gives 205 and 203.
TEST_F(Paddle, FirstStepAfterANewGameMovesThePicture2RightOr6Left) {
    game.Form_KeyDown(39);
    game.PaddleTimer_Timer();
    EXPECT_EQ(st().intPaddleX, 213);
    EXPECT_EQ(field().picPaddle().left, 211);
    game.mnuNewGame_Click();
    game.Form_KeyDown(37);
    game.PaddleTimer_Timer();
    EXPECT_EQ(st().intPaddleX, 205);
    EXPECT_EQ(field().picPaddle().left, 203);
}

TEST_F(Paddle, KeysSetAndClearTheDirection) {
    struct Step {
        bool down;
        int16_t key;
        int16_t direction;
    };
    // A release clears the direction only if it belongs to the side now moving, whichever of that
    // side's two keys was pressed.
    const std::vector<std::vector<Step>> sequences{
        // Left held, then right: right wins; left's release changes nothing.
        {{true, 37, -1}, {true, 39, 1}, {false, 37, 1}, {false, 39, 0}},
        // Arrow and keypad share one direction.
        {{true, 37, -1}, {false, 100, 0}},
        {{true, 102, 1}, {false, 39, 0}},
        // Key repeat only sets the same direction again.
        {{true, 39, 1}, {true, 39, 1}, {true, 39, 1}, {false, 39, 0}},
        // Other keys, F5 (116) and Shift (16) among them, do nothing.
        {{true, 37, -1}, {true, 116, -1}, {false, 16, -1}, {true, 65, -1}},
    };
    for (const auto& sequence : sequences) {
        st().intPaddleDir = 0;
        for (const Step& step : sequence) {
            step.down ? game.Form_KeyDown(step.key) : game.Form_KeyUp(step.key);
            EXPECT_EQ(st().intPaddleDir, step.direction) << "key " << step.key;
        }
    }
}

TEST_F(Paddle, StopsAtEachEdge) {
    st().intPaddleX = -3;
    game.Form_KeyDown(37);
    game.PaddleTimer_Timer();
    EXPECT_EQ(st().intPaddleX, -3);
    game.Form_KeyDown(39);
    game.PaddleTimer_Timer();
    EXPECT_EQ(st().intPaddleX, 1);
    st().intPaddleX = 589;
    // The right key still counts as held, so this tick tries to move and is stopped at 589.
    game.PaddleTimer_Timer();
    EXPECT_EQ(st().intPaddleX, 589);
}

TEST_F(Paddle, IsRepaintedEveryTickOnlyWhileTheBallIsLow) {
    // No key is held, so the repaint does not depend on movement. The ball rests at 394 after
    // loading, and the border lies between 389 and 390.
    fakes.view.changed.clear();
    game.PaddleTimer_Timer();
    ASSERT_EQ(fakes.view.changed.size(), 1u);
    EXPECT_EQ(fakes.view.changed[0].left, 209);
    EXPECT_EQ(fakes.view.changed[0].top, 402);

    fakes.view.changed.clear();
    st().intBallY = 389;
    game.PaddleTimer_Timer();
    EXPECT_TRUE(fakes.view.changed.empty());
    st().intBallY = 390;
    game.PaddleTimer_Timer();
    EXPECT_EQ(fakes.view.changed.size(), 1u);
}

}  // namespace
}  // namespace zidolom
