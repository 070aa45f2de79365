#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/controls.h"
#include "engine/game_state.h"
#include "engine/playfield.h"

namespace zidolom {

// The stamp layer as runs of equal stamps, row after row from the drawing
// area's top left: it is mostly empty or black, in short runs of few
// stamps, so each run is its length and the place of its stamp in the
// palette, each a number of 7 bits a byte, low bits first.
struct StampRuns {
    std::vector<uint32_t> palette;
    std::vector<uint8_t> runs;

    std::size_t bytes() const { return palette.capacity() * sizeof(uint32_t) + runs.capacity(); }
};

// The playfield as it stands, without its sprites: a game restored from it
// was loaded on the same pictures.
struct PlayfieldSnapshot {
    int width = 0;
    int height = 0;
    std::array<BrickSlot, Playfield::kSlots> bricks{};
    Element ball;
    Element paddle;
    StampRuns stamps;

    std::size_t bytes() const { return sizeof(*this) + stamps.bytes(); }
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
