/*
 * Drives the ball through the game's own key and timer handlers and reads back the state, the
 * drawn picture, the cues and the record checks. A test either serves with two queued random
 * numbers or puts the ball in flight with flyBall, then calls BallTimer_Timer for each step.
 * Positions in the tables are mostly those before the tick, so position plus step is what decides.
 * flyBall changes the numeric position but not the drawn picture, which keeps its old place until
 * a tick draws it. Cues pile up in fakes.cues.played, so loops that compare them clear the list
 * first.
 */
#include <gtest/gtest.h>

#include "loaded_game.h"

namespace zidolom {
namespace {

using Ball = LoadedGame;

constexpr Cue kWall = Cue::Wall;
constexpr Cue kPaddle = Cue::Paddle;
constexpr Cue kLost = Cue::LostBall;

TEST_F(Ball, ServeDrawsTheBallAboveThePaddleAndStartsUpwards) {
    serveWith(0.7f, 0.2f);
    EXPECT_EQ(st().intBallX, 223);
    EXPECT_EQ(st().intBallY, 394);
    EXPECT_EQ(st().intBallDX, 1);
    EXPECT_EQ(st().intBallDY, -4);
    EXPECT_EQ(field().stampAt(225, 396), 0xFF00FFFFu);
    EXPECT_TRUE(fakes.ballClock.isRunning());
    EXPECT_FALSE(game.controls().mnuLevelMainEnabled);
}

// The serve's centring is real arithmetic rounded into a 16-bit field: past
// 32767 it wraps like every 16-bit sum.
TEST_F(Ball, ServeFromAPaddleAtTheEdgeOfSixteenBitsWraps) {
    st().intPaddleX = 32767;
    serveWith(0.7f, 0.2f);
    // 32767 + 14 is 32781, which wraps to -32755.
    EXPECT_EQ(st().intBallX, 32767 + 17 - 3 - 65536);
    EXPECT_EQ(st().intBallY, 394);
}

TEST_F(Ball, ServeStepsComeFromTwoDraws) {
    struct Serve {
        float r1, r2;
        int16_t dx, dy;
    };
    // The first draw picks the side, left below 0.5 and right from 0.5 on. The second picks the
    // slope: 1 across and 4 up below 0.5, otherwise 2 across and 3 up. The values sit right beside
    // 0.5 to pin both borders.
    for (const Serve& s :
         {Serve{0.0f, 0.0f, -1, -4}, Serve{0.49999997f, 0.5f, -2, -3},
          Serve{0.5f, 0.49999997f, 1, -4}, Serve{0.99999994f, 0.99999994f, 2, -3}}) {
        // Enter is ignored while the ball clock runs, so it must stop before the next serve.
        fakes.ballClock.setEnabled(0);
        serveWith(s.r1, s.r2);
        EXPECT_EQ(st().intBallDX, s.dx) << s.r1 << " " << s.r2;
        EXPECT_EQ(st().intBallDY, s.dy);
    }
    EXPECT_EQ(fakes.random.drawn(), 8);
}

TEST_F(Ball, EnterServesOnlyWhileTheBallClockStands) {
    serveWith(0.7f, 0.2f);
    game.Form_KeyDown(13);
    EXPECT_EQ(fakes.random.drawn(), 2);
}

TEST_F(Ball, EnterAfterTheLastBallChangesNothing) {
    st().intBalls = 0;
    const Element before = field().picBall();
    game.Form_KeyDown(13);
    EXPECT_EQ(fakes.random.drawn(), 0);
    EXPECT_FALSE(fakes.ballClock.isRunning());
    EXPECT_EQ(field().picBall().left, before.left);
    EXPECT_TRUE(game.controls().mnuLevelMainEnabled);
}

TEST_F(Ball, TurnsAtOneWallPerTickWithTheWallCue) {
    struct Bounce {
        int x, y, dx, dy;
        int16_t newDx, newDy;
        bool cue;
    };
    // The field is 622 wide and the ball 6, so 614 + 2 + 6 = 622 touches the right wall. The last
    // row shows that the cue sounds at the wall even when the step needs no turn.
    for (const Bounce& b : {
             Bounce{2, 200, -2, -3, 2, -3, true},   // left wall at exactly 0
             Bounce{614, 200, 2, 3, -2, 3, true},   // right edge reaches 622
             Bounce{613, 200, 2, 3, 2, 3, false},   // right edge at 621: still inside
             Bounce{300, 3, 1, -3, 1, 3, true},     // top at exactly 0
             Bounce{1, 2, -1, -4, 1, -4, true},     // corner: only the side turns now
             Bounce{3, 0, 1, -4, 1, 4, true},       // and the top on the next tick
             Bounce{618, 200, -2, 3, -2, 3, true},  // already pointing away stays so
         }) {
        fakes.cues.played.clear();
        flyBall(b.x, b.y, b.dx, b.dy);
        game.BallTimer_Timer();
        EXPECT_EQ(st().intBallDX, b.newDx) << b.x << "," << b.y;
        EXPECT_EQ(st().intBallDY, b.newDy) << b.x << "," << b.y;
        EXPECT_EQ(fakes.cues.played, b.cue ? std::vector{kWall} : std::vector<Cue>{});
    }
}

// Paddle element at L = 200 (R = 234), ball arriving with |dx| = 2.
TEST_F(Ball, CatchWindowAndReboundZones) {
    struct Landing {
        int x;
        int16_t dx;
        bool caught;
        int16_t newDx, newDy;
    };
    field().movePaddleElement(200, 402);
    // A catch needs landed x + 6 > L - |dx| and landed x < R + |dx|: 192 + 6 = 198 misses, 193 + 6
    // = 199 is caught, 235 is caught, 236 is lost. A centre at or past an end (197 + 3 = 200, 231
    // + 3 = 234) sends the ball outwards one step faster. If only the edge reaches the end (200,
    // or 228 + 6 = 234), the ball goes outwards at its old speed. In between dx stays.
    for (const Landing& l : {
             Landing{190, 2, false, 0, 0},
             Landing{191, 2, true, -3, -2},
             Landing{195, 2, true, -3, -2},
             Landing{196, 2, true, -2, -3},
             Landing{198, 2, true, -2, -3},
             Landing{199, 2, true, 2, -3},
             Landing{203, -2, true, -2, -3},
             Landing{229, -2, true, -2, -3},
             Landing{230, -2, true, 2, -3},
             Landing{232, -2, true, 2, -3},
             Landing{233, -2, true, 3, -2},
             Landing{233, 2, true, 3, -2},
             Landing{234, 2, false, 0, 0},
         }) {
        // One tick moves the ball by (dx, 3) onto the paddle line (y 393 -> 396).
        fakes.cues.played.clear();
        st().intBalls = 3;
        flyBall(l.x, 393, l.dx, 3);
        game.BallTimer_Timer();
        const int landedX = l.x + l.dx;
        if (l.caught) {
            EXPECT_EQ(st().intBallDX, l.newDx) << "landed at " << landedX;
            EXPECT_EQ(st().intBallDY, l.newDy) << "landed at " << landedX;
            EXPECT_EQ(fakes.cues.played, std::vector{kPaddle});
            EXPECT_EQ(st().intBalls, 3);
        } else {
            EXPECT_EQ(st().intBalls, 2) << "landed at " << landedX;
            EXPECT_EQ(fakes.cues.played, std::vector{kLost});
        }
    }
}

TEST_F(Ball, SpeedsUpAtThePaddleEndsUpToFour) {
    field().movePaddleElement(200, 402);
    struct Case {
        int x;
        int16_t dx, newDx, newDy;
    };
    // The steps across and down add up to 5, so dx stops at 4: a fifth step across would leave dy
    // at 0.
    for (const Case& c : {Case{231, 4, 4, -1}, Case{231, 3, 4, -1}, Case{193, -4, -4, -1},
                          Case{193, -3, -4, -1}, Case{231, 1, 2, -3}}) {
        flyBall(c.x - c.dx, 393, c.dx, 5 - std::abs(c.dx));
        // Replaces the 393 above so that the ball lands on 396 whatever its dy.
        st().intBallY = static_cast<int16_t>(396 - st().intBallDY);
        game.BallTimer_Timer();
        EXPECT_EQ(st().intBallDX, c.newDx) << c.x << " " << c.dx;
        EXPECT_EQ(st().intBallDY, c.newDy) << c.x << " " << c.dx;
    }
}

TEST_F(Ball, ARisingBallIsNeverTestedAgainstThePaddle) {
    // Lands at (102, 401), already on the paddle's level but far to the left of the paddle at 209.
    flyBall(100, 404, 2, -3);
    game.BallTimer_Timer();
    EXPECT_EQ(st().intBalls, 5);
    EXPECT_TRUE(fakes.cues.played.empty());
}

TEST_F(Ball, TheCatchIsMeasuredFromThePaddleElementNotIntPaddleX) {
    game.Form_KeyDown(39);
    game.PaddleTimer_Timer();
    game.Form_KeyUp(39);
    ASSERT_EQ(st().intPaddleX, 213);
    ASSERT_EQ(field().picPaddle().left, 211);
    // The right edge must pass 211 - 4: a ball landing at 201 is lost, one at
    // 202 is caught (measured from intPaddleX 213 it would be lost too).
    flyBall(197, 395, 4, 1);
    game.BallTimer_Timer();
    EXPECT_EQ(st().intBalls, 4);
    flyBall(198, 395, 4, 1);
    game.BallTimer_Timer();
    EXPECT_EQ(st().intBalls, 4);
    // A miss would have left dx at 4, so the turn to -4 confirms the catch.
    EXPECT_EQ(st().intBallDX, -4);
}

TEST_F(Ball, LosingTheLastBallEndsTheGameInOrder) {
    serveWith(0.7f, 0.2f);
    for (int i = 0; i < 3; ++i) game.BallTimer_Timer();
    const Element drawn = field().picBall();
    st().lngScore = 250;
    st().intBalls = 1;
    game.Form_KeyDown(37);
    fakes.cues.played.clear();
    flyBall(0, 400, 1, 4);
    game.BallTimer_Timer();

    EXPECT_FALSE(fakes.ballClock.isRunning());
    // flyBall did not move the picture, so the loss must blank the spot where the third tick drew
    // the ball, not its landing position.
    EXPECT_EQ(field().stampAt(drawn.left, drawn.top), Playfield::kBlack);
    EXPECT_EQ(st().intBallX, 1);
    EXPECT_EQ(st().intBallY, 404);
    EXPECT_EQ(st().intBalls, 0);
    EXPECT_EQ(st().intPaddleDir, 0);
    EXPECT_EQ(game.controls().lblBallsLeft, "Broj loptica: 0");
    EXPECT_EQ(fakes.cues.played, std::vector{kLost});
    ASSERT_EQ(records.checks.size(), 1u);
    EXPECT_EQ(records.checks[0].lngScore, 250);
    // The check sees the count already at 0, so the ball is taken off before the record is asked
    // for.
    EXPECT_EQ(records.checks[0].intBalls, 0);

    game.Form_KeyDown(13);
    // Both draws belong to the first serve; Enter with no balls left takes none.
    EXPECT_EQ(fakes.random.drawn(), 2);
    EXPECT_FALSE(fakes.ballClock.isRunning());
}

TEST_F(Ball, ALostBallWithBallsLeftAsksNoRecord) {
    flyBall(0, 400, 1, 4);
    game.BallTimer_Timer();
    EXPECT_EQ(game.controls().lblBallsLeft, "Broj loptica: 4");
    EXPECT_TRUE(records.checks.empty());
}

TEST_F(Ball, NoCueWhileTheSoundFlagIsCleared) {
    game.mnuSound_Click();
    EXPECT_EQ(game.controls().mnuSoundChecked, 0);
    flyBall(2, 200, -2, -3);
    game.BallTimer_Timer();
    // The flag silences only the cue; the ball still turns.
    EXPECT_EQ(st().intBallDX, 2);
    EXPECT_TRUE(fakes.cues.played.empty());
    game.mnuSound_Click();
    EXPECT_EQ(game.controls().mnuSoundChecked, -1);
    flyBall(2, 200, -2, -3);
    game.BallTimer_Timer();
    EXPECT_EQ(fakes.cues.played, std::vector{kWall});
}

}  // namespace
}  // namespace zidolom
