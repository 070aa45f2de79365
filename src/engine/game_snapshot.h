#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/controls.h"
#include "engine/game_state.h"
#include "engine/playfield.h"

namespace zidolom {

// Equal stamps side by side, row after row, from the drawing area's top left:
// the stamp layer is mostly empty or black, so a game's few runs stand for it.
struct StampRun {
    uint32_t length = 0;
    uint32_t stamp = Playfield::kNoStamp;
};

// The playfield as it stands, without its sprites: a game restored from it
// was loaded on the same pictures.
struct PlayfieldSnapshot {
    int width = 0;
    int height = 0;
    std::array<BrickSlot, Playfield::kSlots> bricks{};
    Element ball;
    Element paddle;
    std::vector<StampRun> stamps;

    std::size_t bytes() const { return sizeof(*this) + stamps.capacity() * sizeof(StampRun); }
};

// One of the game's clocks as the game last set it.
struct ClockSnapshot {
    // Whether the game holds it: from the load until the clocks are released.
    bool held = false;
    bool running = false;
    int32_t period = 0;
};

// Everything a game is at a moment, as a plain value: its record of play,
// playfield, labels and menus, and its clocks.
struct GameSnapshot {
    GameState state;
    Controls controls;
    PlayfieldSnapshot field;
    ClockSnapshot ballClock;
    ClockSnapshot paddleClock;

    std::size_t bytes() const { return sizeof(*this) + field.bytes() - sizeof(field); }
};

}  // namespace zidolom
