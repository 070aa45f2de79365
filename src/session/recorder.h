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
// then clock ticks, keys and menu commands, each after the random draws, name
// answers and refused saves it took. Runs of ticks of one clock become tick
// lines of at most kWrittenRun ticks, so a killed game loses little.
class Recorder {
  public:
    explicit Recorder(LineSink& sink) : sink_(sink) {}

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
    void answer(const std::string& typed);
    // A save of the game's went through, or the store (at location) refused
    // it for cause.
    void saved(bool done, const std::string& location,
               SettingsStore::Refusal cause = SettingsStore::Refusal::Unknown);
    // A box that asks nothing opens: the events under way are written now,
    // and what happens while the box is open is written as it happens.
    void boxOpens();

    // Ends the recording with a state line and, as a comment, the state the
    // game has now, as zidolom-sim's state line prints it.
    void finish(const std::string& stateJson);

  private:
    // The longest tick line written while play goes on.
    static constexpr long long kWrittenRun = 100;

    struct OpenEvent {
        std::vector<script::Command> before;
        script::Command event;
        std::vector<script::Command> after;
        // Written already, because a box opened inside it.
        bool written = false;
        // Saves that went through since the event began or its last refusal.
        int savesPassed = 0;
    };

    void close();
    void writeOut(OpenEvent& event);
    // Where a finished event or a draw goes: the file, or the event it happened in.
    void pass(const script::Command& command);
    static void hold(std::vector<script::Command>& held, const script::Command& command);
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
    int loosePasses_ = 0;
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

// The record store, with every refused save written to the recording.
class RecordedStore : public SettingsStore {
  public:
    RecordedStore(SettingsStore& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override {
        return inner_.GetSetting(application, section, key, defaultValue);
    }
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    std::string Location(const std::string& application) override {
        return inner_.Location(application);
    }
    Refusal RefusalCause() override { return inner_.RefusalCause(); }

  private:
    SettingsStore& inner_;
    Recorder& recorder_;
};

// The message box: before it shows, the recording catches up.
class RecordedMessageBox : public MessageBox {
  public:
    RecordedMessageBox(MessageBox& inner, Recorder& recorder)
        : inner_(inner), recorder_(recorder) {}

    void MsgBox(const std::string& text, const std::string& title) override {
        recorder_.boxOpens();
        inner_.MsgBox(text, title);
    }

  private:
    MessageBox& inner_;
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
