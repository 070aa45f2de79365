#pragma once

#include <array>
#include <utility>
#include <vector>

#include "script/script_reader.h"
#include "session/script_runner.h"

namespace zidolom {

// Plays the events of a script at the pace of the game's own clocks: each
// real tick of a clock is spent on the script's next tick of that clock, and
// the commands between ticks are carried out as soon as the script reaches
// them. Ticks of a clock that does not run are passed over, as zidolom-sim
// passes them over.
class Replay {
  public:
    explicit Replay(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

    // Carries out the script up to its first tick.
    void begin(ScriptRunner& runner) { advance(runner); }
    // A real tick of the clock came.
    void tick(GameClock clock, ScriptRunner& runner);

    bool ended() const { return next_ == lines_.size(); }

  private:
    void advance(ScriptRunner& runner);

    // A real tick waits for the script at most this long behind the other clock's.
    static constexpr int kMostWaiting = 2;

    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    // Ticks left of the tick line being played, once it has started.
    long long ticksLeft_ = -1;
    std::array<int, 2> waiting_{};
};

}  // namespace zidolom
