#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "session/box_watch.h"
#include "session/recorded_box.h"
#include "session/script_read_ahead.h"
#include "session/script_runner.h"
#include "system/script_stream.h"

namespace zidolom {

// Plays the events of a script at the pace of the game's own clocks: each
// real tick of a clock is spent on the script's next tick of that clock, and
// the commands between ticks are carried out as soon as the script reaches
// them. Ticks of a clock that does not run are passed over, as zidolom-sim
// passes them over. The script is read on a thread of its own: lines that
// have not come yet are played on a later real tick (the paddle's clock ticks
// as long as the game runs), so a slow pipe never holds up the window. A bad
// line, a command the runner refuses, or a state written otherwise than
// the game reaches, ends the replay there.
class Replay {
  public:
    explicit Replay(std::unique_ptr<ScriptStream> script);
    // Goes on with a script read from just after its line linesBefore, the
    // boxes seen as they were there.
    Replay(std::unique_ptr<ScriptStream> script, int linesBefore, BoxWatch boxes);

    // Carries out what has come of the script up to its first tick.
    void begin(ScriptRunner& runner) { advance(runner); }
    // A real tick of the clock came.
    void tick(GameClock clock, ScriptRunner& runner);
    // Plays on without waiting for real ticks until the game has been played
    // for ms milliseconds, the script ends, or the lines of a pipe have not
    // come yet.
    void playTo(long long ms, ScriptRunner& runner);

    // The box the recorded player had open at this point of the game. A
    // recording keeps no moment at which a box closed, so it stays open
    // until the player's next key or menu command.
    RecordedBox openBox() const { return boxes_.open; }

    bool ended() const { return ended_; }
    // What ended the replay early, as "line N: ...", or nothing.
    const std::string& fault() const { return fault_; }
    // Whether it ended on a state the recording wrote otherwise than the game reached.
    bool differed() const { return differed_; }

  private:
    // Plays the lines that have come, at most kMostLinesAtOnce; true when it
    // stopped only at that count.
    bool advance(ScriptRunner& runner);
    // Plays the line in hand; false where it waits for a real tick.
    bool play(ScriptRunner& runner);
    // The next line, once it has come; false while it has not, or at the end.
    bool fetch();
    void fail(const std::string& what);

    // A real tick waits for the script at most this long behind the other clock's.
    static constexpr int kMostWaiting = 2;
    // The most lines one real tick plays, so that a script of endless
    // commands without a tick still lets the window paint and close.
    static constexpr int kMostLinesAtOnce = 1000;

    ScriptReadAhead script_;
    std::optional<script::ScriptLine> next_;
    bool ended_ = false;
    std::string fault_;
    bool differed_ = false;
    // Ticks left of the tick line being played, once it has started.
    long long ticksLeft_ = -1;
    std::array<int, 2> waiting_{};
    // While playing to a moment: its play time. Ticks then come without waiting.
    std::optional<long long> target_;
    BoxWatch boxes_;
};

}  // namespace zidolom
