#pragma once

#include <array>

#include "script/script_command.h"

namespace zidolom {

// The pace the viewer picks for a replay: a speed from a quarter of the
// recorded pace to sixteen times it, a pause, and "to the end". It decides
// only how many of the script's ticks a real tick of a clock is worth, never
// which come first, so a replay ends on the same state at every pace.
class ReplayPace {
  public:
    // Speeds are powers of two: 2^kSlowest … 2^kFastest times the recorded pace.
    static constexpr int kSlowest = -2;
    static constexpr int kFastest = 4;
    // What one real tick plays while the rest is played at once: small enough
    // that the window paints between two of them.
    static constexpr int kEndSlice = 1000;

    // What a real tick of a clock is worth: that many script ticks of the
    // clock, and before each of them but the first one of the other clock,
    // as far as lent. Lending keeps the two clocks' ticks interleaved as the
    // script holds them when one real tick is worth several.
    struct Share {
        int ticks = 0;
        int lent = 0;
    };

    void faster();
    void slower();
    void pauseOrResume();
    // Plays the rest of the script at once, whatever the speed or pause;
    // nothing changes the pace after that.
    void playToEnd();
    // The replay plays again from where a jump starts it: at the speed
    // picked, not to the end.
    void startAgain();

    // The speed as a power of two: 0 is the recorded pace.
    int speed() const { return speed_; }
    bool paused() const { return paused_; }

    // A real tick of the clock came; otherRuns tells whether the other clock
    // runs, so ticks can be lent to it.
    Share realTick(GameClock clock, bool otherRuns);

  private:
    // A clock may be lent at most what one real tick at the fastest pace is worth.
    static constexpr int kMostLent = 1 << kFastest;
    // Quarter ticks per real tick, so the slowest pace is one whole tick in four.
    int quarters() const { return 1 << (speed_ - kSlowest); }

    int speed_ = 0;
    bool paused_ = false;
    bool toEnd_ = false;
    // Quarter ticks each clock is owed; below zero when ticks were lent to it
    // ahead of its own real ticks.
    std::array<int, 2> owed_{};
};

}  // namespace zidolom
