/*
 * Checks what Form_Load sets up: a layout worked out from the picture sizes, the starting record,
 * the clocks and the first wall. The parameterised part loads its own game for each set of sizes,
 * since the LoadedGame fixture always loads the shipped ones. The remaining tests use that fixture
 * and read the state before any key or tick has changed it.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "loaded_game.h"

namespace zidolom {
namespace {

// The first row holds the picture sizes that go in, the second the values expected from them.
struct LayoutCase {
    int ball, blockWidth, blockHeight, paddleWidth, paddleHeight;
    int paddleY, fieldWidth, areaWidth, areaHeight, paddleX, ballX, ballY;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, FollowsThePictureSizes) {
    const LayoutCase c = GetParam();
    CountingRecords records;
    FakeGame fakes(records);
    fakes.game.Form_Load(
        solidPictures({c.ball, c.blockWidth, c.blockHeight, c.paddleWidth, c.paddleHeight}));
    const GameState& st = fakes.game.state();
    EXPECT_EQ(st.intBallSize, c.ball);
    EXPECT_EQ(st.intBlockWidth, c.blockWidth);
    EXPECT_EQ(st.intBlockHeight, c.blockHeight);
    EXPECT_EQ(st.intPaddleWidth, c.paddleWidth);
    EXPECT_EQ(st.intPaddleHeight, c.paddleHeight);
    EXPECT_EQ(st.intPaddleY, c.paddleY);
    EXPECT_EQ(st.intFieldLeft, 4);
    EXPECT_EQ(st.intFieldWidth, c.fieldWidth);
    EXPECT_EQ(fakes.game.playfield().width(), c.areaWidth);
    EXPECT_EQ(fakes.game.playfield().height(), c.areaHeight);
    EXPECT_EQ(st.intPaddleX, c.paddleX);
    EXPECT_EQ(st.intBallX, c.ballX);
    EXPECT_EQ(st.intBallY, c.ballY);
    EXPECT_EQ(fakes.game.playfield().picPaddle().left, c.paddleX);
    EXPECT_EQ(fakes.game.playfield().picPaddle().top, c.paddleY);
}

// In all four cases ballX is paddleX + paddleWidth / 2 - ball / 2, for example 279 + 10 - 4 = 285,
// and ballY is paddleY - ball - 2, here 544 - 10 = 534. The field is 2 wider than the drawing
// area, whose height is paddleY + 2 * paddleHeight + 2: 402 + 12 + 2 = 416.
INSTANTIATE_TEST_SUITE_P(
    PictureSizes, Layout,
    ::testing::Values(
        // Shipped pictures: paddle line 402, field 622 x 418 (drawing area 620 x 416).
        LayoutCase{6, 31, 23, 34, 6, 402, 622, 620, 416, 209, 223, 394},
        // Odd sizes: the ball's left edge falls on a half pixel and rounds to even
        // (188.5 -> 188, 223.5 -> 224).
        LayoutCase{5, 30, 20, 34, 7, 331, 552, 550, 347, 174, 188, 324},
        LayoutCase{6, 31, 23, 35, 6, 402, 622, 620, 416, 209, 224, 394},
        LayoutCase{8, 25, 10, 20, 4, 544, 762, 760, 554, 279, 285, 534}));

using AfterLoading = LoadedGame;

TEST_F(AfterLoading, HoldsTheStartingRecord) {
    EXPECT_EQ(st().intBallDX, 0);
    EXPECT_EQ(st().intBallDY, 0);
    EXPECT_EQ(st().intPaddleDir, 0);
    EXPECT_EQ(st().intRows, 6);
    EXPECT_EQ(st().intLevel, 1);
    EXPECT_EQ(st().lngScore, 0);
    EXPECT_EQ(st().lngLevelScore, 0);
    EXPECT_EQ(st().intBalls, 5);
    // ClosingFloor reads a top of 0 as no taskbar and takes the screen height instead.
    EXPECT_EQ(st().rctTaskbar.top, 0);
    EXPECT_EQ(st().vntLevelNames, (std::array<std::string, 3>{"Lako", "Normalno", "Teško"}));
    EXPECT_EQ(game.controls().lblScore, "Normalno: 0");
    EXPECT_EQ(game.controls().lblBallsLeft, "Broj loptica: 5");
}

TEST_F(AfterLoading, RunsOnlyThePaddleClock) {
    EXPECT_TRUE(fakes.paddleClock.isRunning());
    EXPECT_FALSE(fakes.ballClock.isRunning());
    for (const WatchedClock* clock : {&fakes.paddleClock, &fakes.ballClock}) {
        EXPECT_EQ(clock->mode(), 1);
        EXPECT_EQ(clock->subordinateValue(), 2);
        // Both clocks start with the periods of level 1, the level set at loading.
        EXPECT_EQ(clock->period(), 10);
    }
}

TEST_F(AfterLoading, ShowsTheFirstWallOnly) {
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        EXPECT_EQ(field().brick(slot).visible, slot < 120) << "slot " << slot;
        // Hidden slots carry the full brick size too, although only the first 120 are shown.
        EXPECT_EQ(field().brick(slot).width, 31);
        EXPECT_EQ(field().brick(slot).height, 23);
    }
}

TEST_F(AfterLoading, SeedsTheRandomSourceWithoutDrawing) {
    // The serve tests count draws from zero, so seeding must not use one up.
    EXPECT_EQ(fakes.random.drawn(), 0);
}

}  // namespace
}  // namespace zidolom
