/*
 * Checks which brick a ball tick knocks out, how the ball turns, what is scored and when the next
 * wall comes. The wall has 20 columns of bricks 31 wide and 23 high, row 0 starts at y 23, and
 * slot = row * 20 + column. Tests arrange the bricks with showBrick where needed, put the ball one
 * step before a hit and call BallTimer_Timer. showBrick adds no points, so a test that needs a
 * nearly finished wall also sets lngLevelScore.
 */
#include <gtest/gtest.h>

#include "loaded_game.h"

namespace zidolom {
namespace {

using Bricks = LoadedGame;

struct Probe {
    const char* name;
    int fromX, fromY, dx, dy;  // the ball before the tick; step 1 adds the step
    int hiddenFirst;           // a slot already knocked out, or -1
    int hitSlot;               // the slot that falls, or -1
    int16_t newDx, newDy;
    int32_t points;
};

// The worked examples of a 6-row wall, played in order on one wall.
TEST_F(Bricks, CornerProbeFindsTurnsAndScores) {
    // The first row lands at (104, 159): (159 - 23) / 23 is row 5 and 104 / 31 column 3, so slot
    // 103 falls for 6 - 5 = 1 point. It is gone when the second lands at (118, 143), whose
    // top-right corner at 124 finds 104. In the fifth, 622 / 31 gives column 20, and 3 * 20 + 20
    // is slot 80 at the far left, which stands but is not touched. In the sixth, the wall turns dx
    // to 2 and the brick turns it back to -2.
    const Probe probes[] = {
        {"rising into row 5 from below", 101, 161, 3, -2, -1, 103, 3, 2, 1},
        {"top-left corner on a fallen brick, top-right on the next", 115, 145, 3, -2, -1, 104, -3,
         -2, 1},
        {"falling from the empty band onto row 0", 40, 14, 1, 3, -1, 1, 1, -3, 6},
        {"side hit from the band, fourth corner", 54, 20, 3, 2, -1, 2, -3, 2, 6},
        {"right corners wrap into the next row and miss", 614, 103, 2, -3, 79, -1, -2, -3, 0},
        {"left corner wraps into the row above and misses", 0, 97, -2, 3, -1, 60, -2, 3, 3},
        {"just below the wall: index 120 is read and is hidden", 1, 164, 2, -3, -1, -1, 2, -3, 0},
    };
    int32_t score = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        if (p.hiddenFirst >= 0) field().showBrick(p.hiddenFirst, false);
        // Puts the picture at the start as well, so the checks below can tell whether this tick
        // drew the ball.
        field().MoveBall(p.fromX, p.fromY);
        fakes.cues.played.clear();
        // Taken before the tick; with hitSlot at -1 the loop below demands that all of these still
        // stand.
        const std::vector<int> standing = [&] {
            std::vector<int> slots;
            for (int s = 0; s < 120; ++s)
                if (field().brick(s).visible) slots.push_back(s);
            return slots;
        }();
        flyBall(p.fromX, p.fromY, p.dx, p.dy);
        game.BallTimer_Timer();

        score += p.points;
        EXPECT_EQ(st().intBallDX, p.newDx);
        EXPECT_EQ(st().intBallDY, p.newDy);
        EXPECT_EQ(st().lngScore, score);
        for (int s : standing) EXPECT_EQ(field().brick(s).visible, s != p.hitSlot) << s;
        const Element drawn = field().picBall();
        if (p.hitSlot >= 0) {
            EXPECT_EQ(st().intBlockIndex, p.hitSlot);
            EXPECT_EQ(game.controls().lblScore, "Normalno: " + std::to_string(score));
            // A wall cue can come first in the same tick, as in the sixth probe, so only the last
            // cue is compared.
            EXPECT_EQ(fakes.cues.played.back(), Cue::Brick);
            // No ball is drawn on a tick with a hit.
            EXPECT_EQ(drawn.left, p.fromX);
            EXPECT_EQ(drawn.top, p.fromY);
        } else {
            EXPECT_EQ(drawn.left, p.fromX + p.dx);
            EXPECT_EQ(drawn.top, p.fromY + p.dy);
        }
    }
}

TEST_F(Bricks, TheBallSkipsAStepOnScreenAtEachBrick) {
    field().MoveBall(101, 161);
    flyBall(101, 161, 3, -2);
    game.BallTimer_Timer();
    // The picture waits at 101 while intBallX goes on to 104; the next tick draws at 107, so 104
    // is never shown.
    EXPECT_EQ(field().picBall().left, 101);
    EXPECT_EQ(st().intBallX, 104);
    game.BallTimer_Timer();
    EXPECT_EQ(field().picBall().left, 107);
    EXPECT_EQ(field().picBall().top, 161);
    EXPECT_EQ(st().intBlockIndex, Playfield::NO_BLOCK);
    EXPECT_EQ(field().stampAt(101, 161), Playfield::kBlack);
    EXPECT_EQ(field().stampAt(108, 162), 0xFF00FFFFu);
}

// The ball's centre, y + 3, decides. Falling at 66 it is level with the top 69 and dy turns; at 67
// it is past it and dx turns. Rising, 89 + 3 = 92 is level with the bottom and turns dy, while 88
// + 3 = 91 turns dx.
TEST_F(Bricks, TurnRulesAtTheirBoundaries) {
    struct Turn {
        int y, dy;
        int16_t newDx, newDy;
    };
    // Brick slot 41 (row 2, column 1) has its top at 69 and its bottom at 92.
    for (const Turn& t :
         {Turn{66, 1, 4, -1}, Turn{67, 1, -4, 1}, Turn{88, -1, -4, -1}, Turn{89, -1, 4, 1}}) {
        for (int slot = 0; slot < 120; ++slot) field().showBrick(slot, slot == 41);
        flyBall(40 - 4, t.y - t.dy, 4, t.dy);
        game.BallTimer_Timer();
        ASSERT_EQ(st().intBlockIndex, 41) << t.y;
        EXPECT_EQ(st().intBallDX, t.newDx) << t.y;
        EXPECT_EQ(st().intBallDY, t.newDy) << t.y;
    }
}

TEST_F(Bricks, OnlyTheLowerNumberedCornersBrickFalls) {
    // Lands at (28, 30) with its right edge at 34, across the column border at 31 and so over
    // slots 0 and 1 at once.
    flyBall(27, 27, 1, 3);
    game.BallTimer_Timer();
    EXPECT_FALSE(field().brick(0).visible);
    EXPECT_TRUE(field().brick(1).visible);
}

TEST_F(Bricks, PointsGrowWithTheWallsDepth) {
    struct Wall {
        int clearedWalls;
        int32_t topRowPoints;
    };
    flyBall(40, 26, -1, -4);
    game.BallTimer_Timer();
    EXPECT_EQ(st().lngScore, 6);
    for (int slot = 0; slot < 120; ++slot) field().showBrick(slot, false);
    field().showBrick(0, true);
    // A full six-row wall is worth 20 * (6 + 5 + 4 + 3 + 2 + 1) = 420, so the 6 points of slot 0
    // complete it and a 12-row wall follows.
    st().lngLevelScore = 414;
    flyBall(10, 26, -1, -4);
    game.BallTimer_Timer();
    ASSERT_EQ(st().intRows, 12);
    flyBall(10, 26, -1, -4);
    game.BallTimer_Timer();
    EXPECT_EQ(st().lngScore, 6 + 6 + 12);
}

// 2^31 points lie a million walls away; past them the score wraps as the
// 16-bit fields do, and the game goes on.
TEST_F(Bricks, TheScoreWrapsAtItsThirtyTwoBits) {
    st().lngScore = 2147483647 - 5;
    flyBall(40, 26, -1, -4);
    game.BallTimer_Timer();
    // 2147483642 + 6 is 2^31, one past the largest value. The wall's own score counts separately
    // and stays at 6.
    EXPECT_EQ(st().lngScore, -2147483647 - 1);
    EXPECT_EQ(st().lngLevelScore, 6);
    EXPECT_EQ(game.controls().lblScore, "Normalno: -2147483648");
}

TEST_F(Bricks, TheLastBrickScoresSoundsAndBuildsTheNextWallInOneTick) {
    for (int slot = 0; slot < 120; ++slot) field().showBrick(slot, slot == 119);
    st().lngScore = 419;
    st().lngLevelScore = 419;
    fakes.cues.played.clear();
    const BrickSlot& last = field().brick(119);
    flyBall(last.left + 1, last.top + 25, 1, -4);
    game.BallTimer_Timer();

    EXPECT_EQ(st().lngScore, 420);
    EXPECT_EQ(game.controls().lblScore, "Normalno: 420");
    EXPECT_EQ(fakes.cues.played, std::vector{Cue::Brick});
    EXPECT_EQ(st().intRows, 12);
    EXPECT_EQ(st().lngLevelScore, 0);
    EXPECT_FALSE(fakes.ballClock.isRunning());
    // Finishing a wall stops the ball clock and puts the ball back above the paddle, so play waits
    // for a new serve.
    EXPECT_EQ(st().intBallX, 223);
    EXPECT_EQ(st().intBallY, 394);
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        EXPECT_EQ(field().brick(slot).visible, slot < 240) << slot;
    }
}

}  // namespace
}  // namespace zidolom
