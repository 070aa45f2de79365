/*
 * Checks the difficulty menu: which clock periods, check mark and label each level brings, and
 * when a click is refused. A level can change until the first serve greys the menu, and a new game
 * opens it again. The handler itself refuses a click while the menu is greyed, when the index is
 * outside 0 to 2, or after the clocks are released.
 */
#include <gtest/gtest.h>

#include "loaded_game.h"

namespace zidolom {
namespace {

using Difficulty = LoadedGame;

TEST_F(Difficulty, EachLevelSetsBothPeriodsTheCheckMarkAndTheLabel) {
    struct Level {
        int16_t index;
        int32_t ball, paddle;
        const char* label;
    };
    // Level 1 comes twice to show that choosing the current level again changes nothing.
    for (const Level& level : {Level{0, 16, 12, "Lako: 0"}, Level{2, 8, 8, "Teško: 0"},
                               Level{1, 10, 10, "Normalno: 0"}, Level{1, 10, 10, "Normalno: 0"}}) {
        game.mnuLevel_Click(level.index);
        EXPECT_EQ(fakes.ballClock.period(), level.ball);
        EXPECT_EQ(fakes.paddleClock.period(), level.paddle);
        EXPECT_EQ(st().intLevel, level.index);
        EXPECT_EQ(game.controls().lblScore, level.label);
        for (int16_t item = 0; item < 3; ++item) {
            EXPECT_EQ(game.controls().mnuLevelChecked[item], item == level.index);
        }
    }
}

TEST_F(Difficulty, ChangesNeitherClockStateNorThePlay) {
    // A score other than 0 shows that only the name in front of it changes.
    st().lngScore = 57;
    game.mnuLevel_Click(2);
    EXPECT_EQ(game.controls().lblScore, "Teško: 57");
    EXPECT_TRUE(fakes.paddleClock.isRunning());
    EXPECT_FALSE(fakes.ballClock.isRunning());
    EXPECT_EQ(st().intBalls, 5);
    EXPECT_EQ(st().intRows, 6);
}

TEST_F(Difficulty, IsFixedFromTheFirstServeUntilANewGame) {
    serveWith(0.7f, 0.2f);
    EXPECT_FALSE(game.controls().mnuLevelMainEnabled);
    game.mnuLevel_Click(0);
    EXPECT_EQ(st().intLevel, 1);
    EXPECT_EQ(fakes.ballClock.period(), 10);

    // A lost ball leaves the menu greyed.
    st().intBallX = 0;
    st().intBallY = 400;
    st().intBallDY = 4;
    game.BallTimer_Timer();
    ASSERT_EQ(st().intBalls, 4);
    EXPECT_FALSE(game.controls().mnuLevelMainEnabled);

    game.mnuNewGame_Click();
    EXPECT_TRUE(game.controls().mnuLevelMainEnabled);
    game.mnuLevel_Click(0);
    EXPECT_EQ(st().intLevel, 0);
}

TEST_F(Difficulty, AnIndexOutsideTheMenuIsNoClick) {
    game.mnuLevel_Click(3);
    game.mnuLevel_Click(-1);
    EXPECT_EQ(st().intLevel, 1);
    EXPECT_TRUE(game.controls().mnuLevelChecked[1]);
}

TEST_F(Difficulty, ReleasedClocksMakeLaterInputHarmless) {
    // Moves the paddle off its starting 209 first, so that a new game getting through would show
    // in intPaddleX.
    game.Form_KeyDown(39);
    game.PaddleTimer_Timer();
    const GameState before = st();
    game.ReleaseClocks();
    EXPECT_TRUE(fakes.ballClock.released());
    EXPECT_TRUE(fakes.paddleClock.released());
    EXPECT_FALSE(fakes.paddleClock.isRunning());
    // With the clocks gone the accessor gives a null pointer, so callers must test it before use.
    EXPECT_EQ(game.BallTimer(), nullptr);
    game.Form_KeyDown(13);
    game.mnuLevel_Click(2);
    game.mnuNewGame_Click();
    EXPECT_EQ(fakes.random.drawn(), 0);
    EXPECT_EQ(st().intLevel, 1);
    EXPECT_EQ(st().intPaddleX, before.intPaddleX);
    EXPECT_EQ(st().intBalls, before.intBalls);
    EXPECT_EQ(game.controls().lblScore, "Normalno: 0");
    EXPECT_TRUE(game.controls().mnuLevelChecked[1]);
    EXPECT_FALSE(fakes.ballClock.isRunning());
}

}  // namespace
}  // namespace zidolom
