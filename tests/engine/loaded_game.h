#pragma once

#include <gtest/gtest.h>

#include "support/counting_records.h"
#include "support/fake_game.h"

namespace zidolom {

// A game loaded with pictures of the shipped sizes, wired to fakes.
class LoadedGame : public ::testing::Test {
  protected:
    void SetUp() override { game.Form_Load(solidPictures()); }

    GameState& st() { return game.state(); }
    Playfield& field() { return game.playfield(); }

    // A ball in flight at (x, y) with step (dx, dy), drawn where it was last seen.
    void flyBall(int x, int y, int dx, int dy) {
        st().intBallX = static_cast<int16_t>(x);
        st().intBallY = static_cast<int16_t>(y);
        st().intBallDX = static_cast<int16_t>(dx);
        st().intBallDY = static_cast<int16_t>(dy);
        fakes.ballClock.setEnabled(-1);
    }

    // Knocks out every standing brick of the wall through the ball tick, a ball
    // rising into each brick's bottom-left corner from just below it.
    void clearWall() {
        for (int slot = st().intRows * 20 - 1; slot >= 0; --slot) {
            const BrickSlot& brick = field().brick(slot);
            if (!brick.visible) continue;
            flyBall(brick.left + 1, brick.top + 25, 1, -4);
            game.BallTimer_Timer();
            ASSERT_EQ(st().intBlockIndex, slot);
        }
    }

    void serveWith(float r1, float r2) {
        fakes.random.queue(r1);
        fakes.random.queue(r2);
        game.Form_KeyDown(13);
    }

    CountingRecords records;
    FakeGame fakes{records};
    Game& game = fakes.game;
};

}  // namespace zidolom
