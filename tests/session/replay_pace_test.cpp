#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/replay_pace.h"
#include "support/pace_keys.h"

namespace zidolom {
namespace {

// The pace after the viewer's keys, pressed in turn.
ReplayPace paceAfter(const std::string& keys) {
    ReplayPace pace;
    for (const char key : keys) pressPaceKey(pace, key);
    return pace;
}

// Script ticks played by this many real ticks of the ball clock, the paddle standing.
int ballTicksOver(ReplayPace& pace, int realTicks) {
    int played = 0;
    for (int i = 0; i < realTicks; ++i) played += pace.realTick(GameClock::Ball, false).ticks;
    return played;
}

TEST(ReplayPace, SpeedsDoubleAndHalveBetweenAQuarterAndSixteenTimes) {
    struct Case {
        std::string keys;
        int speed;
        bool paused;
        // Script ticks that 64 real ticks play.
        int ticks;
    };
    const std::vector<Case> cases = {
        {"", 0, false, 64},
        {"+", 1, false, 128},
        {"++++", 4, false, 1024},
        {"++++++++", 4, false, 1024},
        {"-", -1, false, 32},
        {"--", -2, false, 16},
        {"--------", -2, false, 16},
        {"++++--", 2, false, 256},
        {"--------++", 0, false, 64},
        {"p", 0, true, 0},
        {"pp", 0, false, 64},
        {"+p+", 2, true, 0},
        {"+p+p", 2, false, 256},
        // Playing to the end ends a pause and plays a slice a real tick.
        {"pe", 0, false, 64 * ReplayPace::kEndSlice},
        {"e++", 0, false, 64 * ReplayPace::kEndSlice},
        {"ep-", 0, false, 64 * ReplayPace::kEndSlice},
    };
    for (const Case& c : cases) {
        ReplayPace pace = paceAfter(c.keys);
        EXPECT_EQ(pace.speed(), c.speed) << c.keys;
        EXPECT_EQ(pace.paused(), c.paused) << c.keys;
        EXPECT_EQ(ballTicksOver(pace, 64), c.ticks) << c.keys;
    }
}

// Below the recorded pace a real tick plays a whole script tick or none; a
// pause keeps the part already owed.
TEST(ReplayPace, SlowSpeedsSkipRealTicksEvenly) {
    ReplayPace pace = paceAfter("--");
    std::string pattern;
    for (int i = 0; i < 8; ++i) {
        if (i == 2 || i == 6) pace.pauseOrResume();
        pattern += std::to_string(pace.realTick(GameClock::Paddle, false).ticks);
    }
    EXPECT_EQ(pattern, "00000001");
}

// With both clocks running, a fast real tick lends the other clock ticks to
// go between its own, and the other clock's real ticks pay them back first.
TEST(ReplayPace, FastTicksLendTheOtherClockItsShare) {
    ReplayPace pace = paceAfter("++++");
    const ReplayPace::Share ball = pace.realTick(GameClock::Ball, true);
    EXPECT_EQ(ball.ticks, 16);
    EXPECT_EQ(ball.lent, 15);
    EXPECT_EQ(pace.realTick(GameClock::Paddle, true).ticks, 1);
    EXPECT_EQ(pace.realTick(GameClock::Paddle, true).ticks, 16);
    // The lending stops at one fast tick's worth, however long the other clock stays behind.
    int lent = 0;
    for (int i = 0; i < 10; ++i) lent += pace.realTick(GameClock::Ball, true).lent;
    EXPECT_EQ(lent, 16);
    // A clock that stands owes nothing once it runs again.
    pace.realTick(GameClock::Ball, false);
    EXPECT_EQ(pace.realTick(GameClock::Paddle, true).ticks, 16);
}

TEST(ReplayPace, AtTheRecordedPaceEachRealTickPlaysOneTickOfItsOwnClock) {
    ReplayPace pace;
    for (const GameClock clock : {GameClock::Ball, GameClock::Paddle, GameClock::Ball}) {
        const ReplayPace::Share share = pace.realTick(clock, true);
        EXPECT_EQ(share.ticks, 1);
        EXPECT_EQ(share.lent, 0);
    }
}

}  // namespace
}  // namespace zidolom
