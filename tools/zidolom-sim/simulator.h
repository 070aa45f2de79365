#pragma once

#include <sstream>
#include <string>

#include "script/script_command.h"
#include "script/script_error.h"
#include "session/headless_stage.h"
#include "session/script_runner.h"

namespace zidolom {

// zidolom-sim's game: the runner of a game's commands on a headless stage,
// plus the commands no game produces, which write to the game directly or
// ask about the closing show.
class Simulator {
  public:
    Simulator();

    // Carries out one command; answers, if any, are added to out.
    void run(const script::Command& command, std::string& out);
    // Carries out one command line (as ScriptReader hands it out).
    void run(const std::string& line, std::string& out) { run(script::parse(line), out); }

    // The game once loaded, else nothing; the record store; the loaded game's
    // state line as it stands, leaving what happened for the next one.
    const Game* game() const { return runner_.loaded() ? &runner_.game() : nullptr; }
    const MemoryStore& store() const { return runner_.scriptedStore(); }
    std::string stateSoFar() const { return runner_.stateSoFar(); }

  private:
    void carry(const script::Set& set, std::string& out);
    void carry(const script::Element& element, std::string& out);
    void carry(const script::Brick& brick, std::string& out);
    void carry(const script::Stamp& stamp, std::string& out);
    void carry(const script::Close& close, std::string& out);

    HeadlessStage headless_;
    std::ostringstream answers_;
    ScriptRunner runner_;
};

}  // namespace zidolom
