#pragma once

#include <array>

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/playfield.h"
#include "session/memory_store.h"

namespace zidolom {

// What the rules of play look at after a command: the record, which bricks
// stand, the ball clock and level menu, and the record table.
struct PlaySnapshot {
    GameState state;
    std::array<bool, Playfield::kSlots> visible{};
    bool ballClockRunning = false;
    bool levelMenuEnabled = false;
    MemoryStore::Section records;
    int prompts = 0;
};

PlaySnapshot snapshotOf(const Game& game, const MemoryStore::Section& records, int prompts);

}  // namespace zidolom
