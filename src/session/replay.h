#pragma once

#include <array>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "script/replay_script.h"
#include "script/script_reader.h"
#include "session/script_runner.h"

namespace zidolom {

// Plays the events of a script at the pace of the game's own clocks, reading
// the script line by line as it goes: each real tick of a clock is spent on
// the script's next tick of that clock, and the commands between ticks are
// carried out as soon as the script reaches them. Ticks of a clock that does
// not run are passed over, as zidolom-sim passes them over. A bad line ends
// the replay there.
class Replay {
  public:
    explicit Replay(std::unique_ptr<std::istream> script);

    // Carries out the script up to its first tick.
    void begin(ScriptRunner& runner) { advance(runner); }
    // A real tick of the clock came.
    void tick(GameClock clock, ScriptRunner& runner);

    bool ended() const { return ended_; }
    // The bad line that ended the replay, as "line N: ...", or nothing.
    const std::string& fault() const { return fault_; }

  private:
    void advance(ScriptRunner& runner);
    // The next command, read when needed; false once the script has ended.
    bool fetch();
    void fail(const std::string& what);

    // A real tick waits for the script at most this long behind the other clock's.
    static constexpr int kMostWaiting = 2;

    std::unique_ptr<std::istream> script_;
    ScriptReader reader_;
    ReplayCheck check_;
    std::optional<script::Command> next_;
    bool ended_ = false;
    std::string fault_;
    // Ticks left of the tick line being played, once it has started.
    long long ticksLeft_ = -1;
    std::array<int, 2> waiting_{};
};

}  // namespace zidolom
