#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports.h"
#include "records/record_ports.h"
#include "script/recording_writer.h"
#include "script/script_command.h"
#include "session/line_sink.h"

namespace zidolom {

// Keys of the record store as they stand: a value, or none for a key that is gone.
using StandingKeys = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Writes everything that reaches the game as a zidolom-sim script, in the
// order the game saw it: the record table as stored at the start, the load,
// then clock ticks, keys and menu commands, each after the random draws, name
// answers and refused or overtaken saves it took. An event that opens the
// name prompt is written as the prompt opens, its answer after it, so a game
// ended at the prompt replays up to there. The lines themselves are written
// as a recording writes them (script::RecordingWriter).
class Recorder {
  public:
    explicit Recorder(LineSink& sink);

    // The heading comment, a store line for each key the store holds, the load.
    void start(const std::string& heading, SettingsStore& store,
               const std::vector<std::string>& keys);

    // An event (a single tick, a key or a menu command) as the game handles
    // it: what the game draws and asks while it runs belongs to it. An event
    // that starts inside another one (a tick while the name prompt is open)
    // is written after it; ticks wait there as runs, so a prompt left open
    // costs no memory.
    template <typename Handle>
    void record(const script::Command& event, Handle handle) {
        open_.push_back({{}, event, {}});
        handle();
        close();
    }

    void draw(float value);
    // The name prompt opens: the event that asked is written now, and what
    // happens until it is answered waits.
    void promptOpens();
    void answer(const std::string& typed);
    // A save of the game's went through.
    void saved();
    // The store (at location) refused a save of the game's for cause.
    void refused(const std::string& location,
                 SettingsStore::Refusal cause = SettingsStore::Refusal::Unknown);
    // Another game's save overtook one of the game's: the save's keys as they
    // now stand in the store, a key that is gone without a value.
    void overtaken(const StandingKeys& keys);
    // A box that asks nothing opens: the events under way are written now,
    // and what happens while the box is open is written as it happens.
    void boxOpens();

    // Between events: a state line and, as a comment, the state the game has
    // now, as zidolom-sim's state line prints it. A replay is held against it.
    void writeState(const std::string& stateJson);
    // Ends the recording with a state line and its comment; then tells the
    // sink that the recording is over.
    void finish(const std::string& stateJson);

  private:
    // Saves since the event began or the last refusal, and since the event
    // began or another game's saves last landed, as a script counts them.
    struct SaveCounts {
        int sinceRefusal = 0;
        int sinceForeign = 0;
    };

    struct OpenEvent {
        // What the event took before it ran; once it asks for a name, what
        // it took after its line and before the answer.
        std::vector<script::Command> before;
        script::Command event;
        std::vector<script::Command> after;
        // Written already, because a box or the name prompt opened inside it.
        bool written = false;
        // Its name prompt opened: the answer, once given, closes its lines.
        bool asking = false;
        std::optional<script::Command> answered = std::nullopt;
        SaveCounts saves = {};
    };

    void close();
    void writeOut(OpenEvent& event);
    void endAsking(OpenEvent& event);
    SaveCounts& saveCounts();
    // Whether things that happen now wait in the innermost open event.
    bool waiting() const;
    // Where a finished event or a draw goes: the file, or the event it happened in.
    void pass(const script::Command& command);
    static void hold(std::vector<script::Command>& held, const script::Command& command);
    void giveUp(const std::string& reason);
    void takeIn(const script::Command& command);
    void put(const script::Command& command);

    LineSink& sink_;
    script::RecordingWriter writer_;
    std::vector<OpenEvent> open_;
    bool finished_ = false;
    SaveCounts looseSaves_;
};

}  // namespace zidolom
