#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/game_clock.h"
#include "engine/picture_sizes.h"
#include "records/record_ports.h"
#include "script/state_digest.h"

// The commands of a zidolom-sim script, one per line, read into values.
namespace zidolom::script {

// Loads the game with pictures of these sizes.
using Load = PictureSizes;

// Writes a number field of the game record; the value is checked against the field's type.
struct Set {
    std::string field;
    std::string value;
    friend bool operator==(const Set&, const Set&) = default;
};

// Moves the ball or the paddle element without drawing.
struct Element {
    bool ball = true;
    int x = 0;
    int y = 0;
    friend bool operator==(const Element&, const Element&) = default;
};

struct Brick {
    int slot = 0;
    bool show = true;
    friend bool operator==(const Brick&, const Brick&) = default;
};

struct Stamp {
    int x = 0;
    int y = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

struct State {
    friend bool operator==(const State&, const State&) = default;
};

// Random draws, queued for the next draws the game makes.
struct Rand {
    std::vector<float> draws;
    friend bool operator==(const Rand&, const Rand&) = default;
};

struct Key {
    bool down = true;
    int16_t code = 0;
    friend bool operator==(const Key&, const Key&) = default;
};

// Up to count ticks, each only while that clock runs.
struct Tick {
    GameClock clock = GameClock::Ball;
    long long count = 1;
    friend bool operator==(const Tick&, const Tick&) = default;
};

// A menu command, as a click; level is the level item's index.
struct Menu {
    enum Item { NewGame, Level, HighScore, Sound };
    Item item = NewGame;
    int16_t level = 0;
    friend bool operator==(const Menu&, const Menu&) = default;
};

// Presets a record-store key; the value is kept exactly.
struct Store {
    std::string key;
    std::string value;
    friend bool operator==(const Store&, const Store&) = default;
};

// The record store refuses one of the game's saves, as a store that cannot be
// written does: `passing` saves go through first, and the store gives `cause`
// as the reason. From then on the store names itself by `location` in what it
// tells the player.
struct RefuseSave {
    int passing = 0;
    std::string location;
    SettingsStore::Refusal cause = SettingsStore::Refusal::Unknown;
    friend bool operator==(const RefuseSave&, const RefuseSave&) = default;
};

// Another game's save, landing in the record store after `passing` more
// saves of this game's: the key then holds value, or is gone without one. A
// save of this game's that counted on the old value is overtaken, as it was
// in the game.
struct ForeignSave {
    int passing = 0;
    std::string key;
    std::optional<std::string> value;
    friend bool operator==(const ForeignSave&, const ForeignSave&) = default;
};

// The start of a text too long for one line: the pieces, in order, start the
// text of the next store, refuse-save, foreign-save or answer line.
struct Piece {
    std::string text;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// What the next name prompt returns.
struct Answer {
    std::string text;
    friend bool operator==(const Answer&, const Answer&) = default;
};

struct AnswerCancel {
    friend bool operator==(const AnswerCancel&, const AnswerCancel&) = default;
};

// The name prompt that the next event (a key, a menu command or one tick)
// opens is answered after it: the answer line closes the event, and the lines
// between are the event's own draws and store changes. When another line, or
// the end, comes first, the prompt was left open: the game ended there.
struct AnswerAfter {
    friend bool operator==(const AnswerAfter&, const AnswerAfter&) = default;
};

struct Settings {
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The state the game had at the state line just before, as the recording
// wrote it in a comment ("# {...}") when it was made: no command of its own,
// but the reader's note of what the replay must find there.
struct RecordedState {
    StateDigest digest;
    friend bool operator==(const RecordedState&, const RecordedState&) = default;
};

// The closing show's path from a floor line and a window top, in twips.
struct Close {
    int32_t floor = 0;
    long long top = 0;
    friend bool operator==(const Close&, const Close&) = default;
};

using Command = std::variant<Load, Set, Element, Brick, Stamp, State, Rand, Key, Tick, Menu, Store,
                             RefuseSave, ForeignSave, Piece, Answer, AnswerCancel, AnswerAfter,
                             Settings, Close, RecordedState>;

// The most ticks one tick line may ask for.
inline constexpr long long kMaxTicks = 100000000;

// The longest text that pieces and their line may make, in bytes.
inline constexpr std::size_t kLongestText = 1 << 20;

// Reads one script line (without its comment-only and blank neighbours, and
// starting with its command word); throws ScriptError when it is no command.
Command parse(std::string_view line);

}  // namespace zidolom::script
