#pragma once

#include <cstdint>

namespace zidolom {

struct GameState;

// A periodic game clock. Flags are the game's 16-bit truth values:
// -1 is true (start / running), 0 is false (stop / standing).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual void setMode(int32_t mode) = 0;
    virtual void setSubordinateValue(int32_t value) = 0;
    virtual void setPeriod(int32_t milliseconds) = 0;
    virtual void setEnabled(int16_t flag) = 0;
    virtual int16_t running() const = 0;
    // After release the clock never ticks again and ignores every call.
    virtual void release() = 0;
};

// The game's sounds, named for what happened.
enum class Cue { LostBall, Wall, Brick, Paddle };

// Plays a cue in the background; returns at once, never fails. Which sound
// each cue is, and where it comes from, is the player's business.
class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    virtual void PlayCue(Cue cue) = 0;
};

// Single-precision draws in [0, 1), never 1.0.
class Random {
  public:
    virtual ~Random() = default;
    virtual void Randomize() = 0;
    virtual float Rnd() = 0;
};

// Checks the final score of a game against the stored record.
class RecordKeeper {
  public:
    virtual ~RecordKeeper() = default;
    virtual void CheckHighScore(const GameState& state) = 0;
};

// A playfield rectangle in drawing-area pixels, right and bottom excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Hears what changed, so a screen can repaint only that.
class View {
  public:
    virtual ~View() = default;
    // A region of the playfield's drawing area changed.
    virtual void playfieldChanged(const Rect& area) = 0;
    // A label caption, a check mark or the level menu's enabled state changed.
    virtual void controlsChanged() = 0;
};

}  // namespace zidolom
