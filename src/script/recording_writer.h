#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "script/script_command.h"

namespace zidolom::script {

// Adds the tick to the run when it is of the run's clock and the run stays
// within `longest` ticks; says whether it did.
bool joinRun(Tick& run, const Tick& tick, long long longest);

// Writes a game's commands as the lines of its recording, every one a line a
// script reader takes: a run of ticks of one clock becomes one tick line of
// at most kWrittenRun ticks, so a killed game loses little; draws in a row
// become one rand line; a text too long for one line goes in pieces before it.
class RecordingWriter {
  public:
    // Where each line goes as it is written, without its line end.
    using Out = std::function<void(const std::string& line)>;

    // The longest tick line written while play goes on.
    static constexpr long long kWrittenRun = 100;

    explicit RecordingWriter(Out out) : out_(std::move(out)) {}

    // Writes the command, or holds it while the next may join it (ticks and
    // draws). Returns why it cannot be written, a text longer than any script
    // takes, and then writes nothing of it.
    std::optional<std::string> put(const Command& command);
    // Writes the run of ticks held, so all that was played is written.
    void endTicks();
    // What is held, then a comment line holding text.
    void comment(std::string_view text);
    // What is held, then the state lines of the game's state (stateLines).
    void state(std::string_view stateJson);

  private:
    void endDraws();
    std::optional<std::string> writeOut(Command command);

    Out out_;
    std::optional<Tick> ticks_;
    std::optional<Rand> draws_;
};

}  // namespace zidolom::script
