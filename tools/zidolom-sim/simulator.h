#pragma once

#include <memory>
#include <string>

#include "fakes/fake_ports.h"
#include "fakes/memory_store.h"
#include "fakes/recorded_messages.h"
#include "fakes/scripted_prompt.h"
#include "records/high_scores.h"
#include "script/script_command.h"
#include "script/script_error.h"

namespace zidolom {

// Drives the engine and the record table from script commands, headless.
class Simulator {
  public:
    Simulator();

    // Carries out one command line; answers, if any, go to out.
    void run(const std::string& line, std::string& out);

    // What the script drove so far: the game once loaded, and the record store.
    const FakeGame* fakes() const { return fakes_.get(); }
    const MemoryStore& store() const { return store_; }
    const ScriptedPrompt& prompt() const { return prompt_; }

  private:
    void carry(const script::Load& load, std::string& out);
    void carry(const script::Set& set, std::string& out);
    void carry(const script::Element& element, std::string& out);
    void carry(const script::Brick& brick, std::string& out);
    void carry(const script::Stamp& stamp, std::string& out);
    void carry(const script::State& state, std::string& out);
    void carry(const script::Rand& rand, std::string& out);
    void carry(const script::Key& key, std::string& out);
    void carry(const script::Tick& tick, std::string& out);
    void carry(const script::Menu& menu, std::string& out);
    void carry(const script::Store& store, std::string& out);
    void carry(const script::Answer& answer, std::string& out);
    void carry(const script::AnswerCancel& cancel, std::string& out);
    void carry(const script::Settings& settings, std::string& out);
    void carry(const script::Close& close, std::string& out);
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
