#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/fake_ports.h"
#include "fakes/memory_store.h"
#include "fakes/recorded_messages.h"
#include "fakes/scripted_prompt.h"
#include "records/high_scores.h"

namespace zidolom {

// A script line the simulator cannot carry out.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Drives the engine and the record table from script commands, headless.
class Simulator {
  public:
    Simulator();

    // Carries out one command; answers, if any, go to out.
    void run(const std::string& line, std::string& out);

    // What the script drove so far: the game once loaded, and the record store.
    const FakeGame* fakes() const { return fakes_.get(); }
    const MemoryStore& store() const { return store_; }
    const ScriptedPrompt& prompt() const { return prompt_; }

  private:
    using Words = std::vector<std::string>;

    void load(const Words& words);
    void set(const Words& words);
    void element(const Words& words);
    void brick(const Words& words);
    void stamp(const Words& words, std::string& out);
    void state(std::string& out);
    void rand(const Words& words);
    void key(const Words& words);
    void tick(const Words& words);
    void menu(const Words& words);
    void settings(std::string& out);
    void close(const Words& words, std::string& out);
    Game& game();

    MemoryStore store_;
    ScriptedPrompt prompt_;
    RecordedMessages messages_;
    HighScores records_{store_, prompt_, messages_};
    std::unique_ptr<FakeGame> fakes_;
    size_t cuesReported_ = 0;
    int promptsReported_ = 0;
    size_t messagesReported_ = 0;
};

}  // namespace zidolom
