#pragma once

#include <vector>

#include "engine/game_state.h"
#include "engine/ports.h"

namespace zidolom {

// Remembers the state each game ended with.
class CountingRecords : public RecordKeeper {
  public:
    void CheckHighScore(const GameState& state) override { checks.push_back(state); }

    std::vector<GameState> checks;
};

}  // namespace zidolom
