/*
 * Checks how the wall of a loaded game is laid out, scored and given its pictures as it grows, and
 * what a new game resets. The tests go from wall to wall with clearWall, then read the state
 * record, the playfield's bricks and the controls. Each clearWall acts on the wall left by the one
 * before, so the number of calls decides which wall is looked at.
 */
#include <gtest/gtest.h>

#include "engine/wall.h"
#include "loaded_game.h"

namespace zidolom {
namespace {

using Wall = LoadedGame;

TEST_F(Wall, SlotsSitInRowsBelowAnEmptyBand) {
    // Rows hold 20 slots of 31 x 23: slot 19 starts at 19 * 31 = 589, and slot 20 opens the next
    // row at 23 + 23 = 46.
    const std::array<std::array<int, 3>, 3> places{{{0, 0, 23}, {19, 589, 23}, {20, 0, 46}}};
    for (const auto& [slot, left, top] : places) {
        EXPECT_EQ(field().brick(slot).left, left) << slot;
        EXPECT_EQ(field().brick(slot).top, top) << slot;
    }
    clearWall();
    clearWall();
    EXPECT_EQ(st().intRows, 14);
    // Slot 279 is the last of 14 rows: row 13, column 19, so its top is 23 + 13 * 23 = 322.
    EXPECT_EQ(field().brick(279).left, 589);
    EXPECT_EQ(field().brick(279).top, 322);
    EXPECT_LT(field().brick(279).top + 23, st().intPaddleY);
}

TEST_F(Wall, GrowsSixTwelveFourteenAndScoresItsTotal) {
    // A brick is worth more the higher its row: 20 * (6 + 5 + 4 + 3 + 2 + 1) = 420 for six rows,
    // 20 * 78 = 1560 for twelve and 20 * 105 = 2100 for fourteen.
    const std::array<std::pair<int, int32_t>, 5> walls{
        {{6, 420}, {12, 1560}, {14, 2100}, {14, 2100}, {14, 2100}}};
    int32_t score = 0;
    for (const auto& [rows, total] : walls) {
        ASSERT_EQ(st().intRows, rows);
        clearWall();
        score += total;
        EXPECT_EQ(st().lngScore, score);
        EXPECT_EQ(st().lngLevelScore, 0);
        EXPECT_FALSE(fakes.ballClock.isRunning());
    }
    EXPECT_FALSE(field().brick(280).visible);
    EXPECT_FALSE(field().brick(281).visible);
}

// Reads one brick, in column 7, to stand for its whole row.
std::vector<Picture> rowPictures(const Game& game) {
    std::vector<Picture> pictures;
    for (int row = 0; row < game.state().intRows; ++row) {
        pictures.push_back(game.playfield().brick(row * 20 + 7).picture);
    }
    return pictures;
}

TEST_F(Wall, GivesLooksByRowAndKeepsThemForLaterGames) {
    using enum Picture;
    EXPECT_EQ(rowPictures(game), (std::vector{Look0, Look0, Look1, Look1, Brick, Brick}));
    clearWall();
    EXPECT_EQ(rowPictures(game), (std::vector{Look0, Look0, Look1, Look1, Look2, Look2, Look0,
                                              Look0, Look1, Look1, Brick, Brick}));
    clearWall();
    EXPECT_EQ(rowPictures(game), (std::vector{Look0, Look0, Look1, Look1, Look2, Look2, Look0,
                                              Look0, Look1, Look1, Look2, Look2, Brick, Brick}));
    game.mnuNewGame_Click();
    // Rows 4 and 5 keep the look a deeper wall gave them.
    EXPECT_EQ(rowPictures(game), (std::vector{Look0, Look0, Look1, Look1, Look2, Look2}));
}

TEST_F(Wall, NewGameDuringPlayStartsAfreshButKeepsThePaddleDirection) {
    serveWith(0.7f, 0.2f);
    for (int i = 0; i < 20; ++i) game.BallTimer_Timer();
    // A copy taken before the new game puts the ball back, so the place it was last drawn can
    // still be looked up.
    const Element drawn = field().picBall();
    game.Form_KeyDown(39);
    st().lngScore = 99;
    st().intBalls = 2;
    game.mnuNewGame_Click();

    EXPECT_FALSE(fakes.ballClock.isRunning());
    EXPECT_EQ(field().stampAt(drawn.left + 3, drawn.top + 3), Playfield::kBlack);
    EXPECT_EQ(st().intRows, 6);
    EXPECT_EQ(st().lngScore, 0);
    EXPECT_EQ(st().intBalls, 5);
    EXPECT_EQ(st().intPaddleDir, 1);
    EXPECT_EQ(game.controls().lblScore, "Normalno: 0");
    EXPECT_EQ(game.controls().lblBallsLeft, "Broj loptica: 5");
    EXPECT_TRUE(game.controls().mnuLevelMainEnabled);
    // With a paddle 34 wide and a ball 6 wide both centres fall on column 226, as 209 + 17 = 223 +
    // 3.
    EXPECT_EQ(field().picPaddle().left, 209);
    EXPECT_EQ(field().picPaddle().top, 402);
    EXPECT_EQ(field().picBall().left, 223);
    EXPECT_EQ(field().picBall().top, 394);
}

TEST_F(Wall, TheWaitingBallIsNotVisible) {
    for (int y = 394; y < 400; ++y)
        for (int x = 223; x < 229; ++x) EXPECT_EQ(field().stampAt(x, y), Playfield::kBlack);
}

TEST_F(Wall, ACellOfAHiddenSlotNeverShows) {
    clearWall();
    for (int slot = 120; slot < Playfield::kSlots; ++slot) {
        // The second wall has 12 rows, so slots 120 to 239 have come into use while 240 and up
        // stay hidden.
        EXPECT_EQ(field().brick(slot).visible, slot < 240) << slot;
    }
}

}  // namespace
}  // namespace zidolom
