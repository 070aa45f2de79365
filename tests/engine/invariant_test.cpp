/*
 * Plays seeded random games against the fakes and checks after every event that the state still
 * holds together. step() picks one event by weighted dice and keeps its own tally of finished
 * walls; checkInvariants() then recounts the score from the hidden bricks and compares it with the
 * game's fields. The two must alternate, because the tally is taken from the difference between
 * one event's before and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/wall.h"
#include "support/counting_records.h"
#include "support/fake_game.h"

namespace zidolom {
namespace {

// Plays long random games: random keys, serves, ticks, new games and level
// changes, with a paddle that often follows the ball so walls get cleared.
class RandomPlay {
  public:
    explicit RandomPlay(unsigned seed) : dice_(seed) { game_.Form_Load(solidPictures()); }

    void step() {
        // This has to be a copy: state() refers to the live record, which the event below changes.
        const GameState before = game_.state();
        const int roll = pick(1000);
        if (roll < 450) {
            if (fakes_.ballClock.isRunning()) game_.BallTimer_Timer();
        } else if (roll < 900) {
            if (pick(10) != 0) steer();
            game_.PaddleTimer_Timer();
        } else if (roll < 960) {
            pressRandomKey();
        } else if (roll < 965) {
            game_.mnuLevel_Click(static_cast<int16_t>(pick(3)));
        } else if (game_.state().intBalls == 0 ? roll < 990 : pick(5000) == 0) {
            // After the last ball, rolls 965 to 989 start a new game. With balls left it is one
            // chance in 5000 of these rolls, so games last long enough to finish walls.
            game_.mnuNewGame_Click();
            completedWalls_ = 0;
        } else {
            game_.Form_KeyDown(13);
        }
        const GameState& after = game_.state();
        // Only a finished wall lowers the wall score while the total rises; a new game lowers
        // both. The points come from the old row count, since intRows has already grown.
        if (after.lngLevelScore < before.lngLevelScore && after.lngScore > before.lngScore) {
            completedWalls_ += wallPoints(before.intRows);
            ++wallsCleared;
        }
    }

    void checkInvariants() const {
        const GameState& st = game_.state();
        const Playfield& field = game_.playfield();
        if (fakes_.ballClock.isRunning()) {
            ASSERT_GE(std::abs(st.intBallDX), 1);
            ASSERT_LE(std::abs(st.intBallDX), 4);
            // With |dx| between 1 and 4 this keeps |dy| between 1 and 4 too, so the ball never
            // flies level or straight up.
            ASSERT_EQ(std::abs(st.intBallDX) + std::abs(st.intBallDY), 5);
            ASSERT_GE(st.intBalls, 1);
        }
        // A corner just below the wall reads a slot past its last row, as slot 120 with six rows,
        // so such slots must stay hidden.
        ASSERT_FALSE(field.brick(280).visible);
        ASSERT_FALSE(field.brick(Playfield::NO_BLOCK).visible);
        ASSERT_GE(st.intBalls, 0);
        ASSERT_LE(st.intBalls, 5);
        ASSERT_GE(st.intBlockIndex, 0);
        ASSERT_LT(st.intBlockIndex, Playfield::kSlots);
        int32_t wallScore = 0;
        for (int slot = 0; slot < st.intRows * kColumns; ++slot) {
            // A brick in row r is worth intRows - r: with six rows, slot 45 lies in row 2 and
            // counts 4.
            if (!field.brick(slot).visible) wallScore += st.intRows - slot / kColumns;
        }
        for (int slot = st.intRows * kColumns; slot < Playfield::kSlots; ++slot) {
            ASSERT_FALSE(field.brick(slot).visible) << slot;
        }
        ASSERT_EQ(st.lngLevelScore, wallScore);
        // Strictly less, because the hit that reaches the full sum builds the next wall in the
        // same tick.
        ASSERT_LT(st.lngLevelScore, wallPoints(st.intRows));
        ASSERT_EQ(st.lngScore, completedWalls_ + wallScore);
    }

    int wallsCleared = 0;

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

    void steer() {
        const GameState& st = game_.state();
        // Aims with the drawn paddle, as the catch is measured from it and not from intPaddleX.
        const int centre = game_.playfield().picPaddle().left + st.intPaddleWidth / 2;
        const int target = st.intBallX + st.intBallSize / 2 + pick(31) - 15;
        game_.Form_KeyUp(37);
        game_.Form_KeyUp(39);
        if (target < centre - 2) game_.Form_KeyDown(37);
        if (target > centre + 2) game_.Form_KeyDown(39);
    }

    void pressRandomKey() {
        static constexpr int16_t kKeys[] = {13, 37, 39, 100, 102, 116, 65};
        const int16_t key = kKeys[pick(7)];
        pick(2) == 0 ? game_.Form_KeyDown(key) : game_.Form_KeyUp(key);
    }

    std::mt19937 dice_;
    CountingRecords records_;
    FakeGame fakes_{records_};
    Game& game_ = fakes_.game;
    int32_t completedWalls_ = 0;
};

TEST(RandomGames, KeepEveryInvariantAfterEveryEvent) {
    int wallsCleared = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RandomPlay play(seed);
        for (int event = 0; event < 150000; ++event) {
            play.step();
            // An ASSERT inside the helper ends only the helper; this wrapper ends the test as well
            // and names the seed and event to replay.
            ASSERT_NO_FATAL_FAILURE(play.checkInvariants())
                << "seed " << seed << " event " << event;
        }
        wallsCleared += play.wallsCleared;
    }
    // The games must reach deeper walls for the checks above to mean much.
    EXPECT_GT(wallsCleared, 0);
}

}  // namespace
}  // namespace zidolom
