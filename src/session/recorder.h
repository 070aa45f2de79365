#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ports.h"
#include "records/record_ports.h"
#include "script/script_command.h"
#include "session/line_sink.h"

namespace zidolom {

// Writes everything that reaches the game as a zidolom-sim script, in the
// order the game saw it: the record table as stored at the start, the load,
// then clock ticks, keys and menu commands, each after the random draws and
// name answers it took. Runs of ticks of one clock become one tick line.
class Recorder {
  public:
    explicit Recorder(LineSink& sink) : sink_(sink) {}

    // The heading comment, a store line for each key the store holds, the load.
    void start(const std::string& heading, SettingsStore& store,
               const std::vector<std::string>& keys);

    // An event (a single tick, a key or a menu command) as the game handles
    // it: what the game draws and asks while it runs belongs to it. An event
    // that starts inside another one (a tick while a dialog is open) is
    // written after it.
    template <typename Handle>
    void record(const script::Command& event, Handle handle) {
        open_.push_back({{}, event, {}});
        handle();
        close();
    }

    void draw(float value);
    void answer(const std::string& typed);

    // Ends the recording with a state line and, as a comment, the state the
    // game has now, as zidolom-sim's state line prints it.
    void finish(const std::string& stateJson);

  private:
    struct OpenEvent {
        std::vector<script::Command> before;
        script::Command event;
        std::vector<script::Command> after;
    };

    void close();
    void giveUp(const std::string& reason);
    void takeIn(const script::Command& command);
    void put(const script::Command& command);
    void flushTicks();
    void flushDraws();
    void write(const std::string& line);

    LineSink& sink_;
    std::vector<OpenEvent> open_;
    std::optional<script::Tick> ticks_;
    std::optional<script::Rand> draws_;
    bool finished_ = false;
};

// The game's random source, with every draw written to the recording.
class RecordedRandom : public Random {
  public:
    RecordedRandom(Random& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    void Randomize() override { inner_.Randomize(); }
    float Rnd() override;

  private:
    Random& inner_;
    Recorder& recorder_;
};

// The name prompt, with every answer written to the recording.
class RecordedPrompt : public NamePrompt {
  public:
    RecordedPrompt(NamePrompt& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

  private:
    NamePrompt& inner_;
    Recorder& recorder_;
};

}  // namespace zidolom
