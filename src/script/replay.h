#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "script/script_reader.h"

namespace zidolom {

// Plays the events of a script at the pace of the game's own clocks: each
// real tick of a clock is spent on the script's next tick of that clock, and
// the commands between ticks are carried out as soon as the script reaches
// them. Ticks of a clock that does not run are passed over, as zidolom-sim
// passes them over.
class Replay {
  public:
    // Carries out a command other than a tick.
    using Carry = std::function<void(const script::Command&)>;

    explicit Replay(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

    // Carries out the script up to its first tick.
    void begin(Game& game, const Carry& carry) { advance(game, carry); }
    // A real tick of the clock came.
    void tick(GameClock clock, Game& game, const Carry& carry);

    bool ended() const { return next_ == lines_.size(); }

  private:
    void advance(Game& game, const Carry& carry);

    // A real tick waits for the script at most this long behind the other clock's.
    static constexpr int kMostWaiting = 2;

    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    // Ticks left of the tick line being played, once it has started.
    long long ticksLeft_ = -1;
    std::array<int, 2> waiting_{};
};

}  // namespace zidolom
