#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zidolom {

// The two game clocks, as a script names them.
enum class GameClock { Ball, Paddle };

// The commands of a zidolom-sim script, one per line, read into values.
namespace script {

// Loads the game with pictures of these sizes.
struct Load {
    int ball = 6;
    int blockWidth = 31;
    int blockHeight = 23;
    int paddleWidth = 34;
    int paddleHeight = 6;
};

// Writes a number field of the game record; the value is checked against the field's type.
struct Set {
    std::string field;
    std::string value;
};

// Moves the ball or the paddle element without drawing.
struct Element {
    bool ball = true;
    int x = 0;
    int y = 0;
};

struct Brick {
    int slot = 0;
    bool show = true;
};

struct Stamp {
    int x = 0;
    int y = 0;
};

struct State {};

// Random draws, queued for the next draws the game makes.
struct Rand {
    std::vector<float> draws;
};

struct Key {
    bool down = true;
    int16_t code = 0;
};

// Up to count ticks, each only while that clock runs.
struct Tick {
    GameClock clock = GameClock::Ball;
    long long count = 1;
};

// A menu command, as a click; level is the level item's index.
struct Menu {
    enum Item { NewGame, Level, HighScore, Sound };
    Item item = NewGame;
    int16_t level = 0;
};

// Presets a record-store key; the value is kept exactly.
struct Store {
    std::string key;
    std::string value;
};

// What the next name prompt returns.
struct Answer {
    std::string text;
};

struct AnswerCancel {};

struct Settings {};

// The closing show's path from a floor line and a window top, in twips.
struct Close {
    int32_t floor = 0;
    long long top = 0;
};

using Command = std::variant<Load, Set, Element, Brick, Stamp, State, Rand, Key, Tick, Menu, Store,
                             Answer, AnswerCancel, Settings, Close>;

// The most ticks one tick line may ask for.
inline constexpr long long kMaxTicks = 100000000;

// Reads one script line (without its comment-only and blank neighbours, and
// starting with its command word); throws ScriptError when it is no command.
Command parse(const std::string& line);

// Whether the command needs a loaded game: everything but load, store,
// answer, answer-cancel, settings and close.
bool needsGame(const Command& command);

}  // namespace script
}  // namespace zidolom
