#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play_rules.h"
#include "simulator.h"

namespace zidolom {

// Carries out zidolom-sim script commands and checks the rules of play and of
// the record table after each one. Once a command writes the record or a
// brick slot directly ('set', 'brick'), or makes the store refuse or overtake
// saves, or holds an event for a later answer, the state is the script's own making
// and only the simulator's own safety is left to check.
class ScriptChecker {
  public:
    // One command; a ScriptError passes through. Returns the rules it broke.
    std::vector<std::string> run(const std::string& command);

    bool handMade() const { return handMade_; }
    const Simulator& simulator() const { return simulator_; }
    // The name prompts the loaded game has shown: those the script's state
    // lines listed, and those the next one would list.
    int promptsShown() const;

  private:
    std::optional<PlaySnapshot> snapshot() const;

    Simulator simulator_;
    bool handMade_ = false;
    int promptsListed_ = 0;
};

// Which kind of command a script line is, from its words.
CommandKind commandKind(const std::vector<std::string>& words);

}  // namespace zidolom
