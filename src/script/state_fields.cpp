#include "script/state_fields.h"

#include <array>
#include <cstdint>
#include <limits>
#include <variant>

#include "engine/difficulty.h"
#include "engine/field_size.h"
#include "engine/wall.h"
#include "script/load_limits.h"
#include "script/quoted_text.h"
#include "script/script_error.h"
#include "script/script_numbers.h"

namespace zidolom::script {

namespace {

using FieldRef = std::variant<int16_t GameState::*, int32_t GameState::*>;

// The values a field can hold in some game: `set` takes no other, since the
// game could never reach a state built on them.
struct Range {
    int64_t low;
    int64_t high;
};

constexpr Range kAnyPosition{std::numeric_limits<int16_t>::min(),
                             std::numeric_limits<int16_t>::max()};
// |intBallDX| is 1 to 4 in play and |intBallDX| + |intBallDY| is 5; both are 0 before a serve.
constexpr Range kStep{-4, 4};
// A picture side of 0 is refused, so blocks and paddle have an area.
constexpr Range kPictureSide{1, kMaxPictureSide};
// The layout that loading computes from the ball and paddle sizes `load` takes.
constexpr Range kFieldWidth{fieldWidth(1), fieldWidth(kMaxBallSize)};
// The lowest value comes from the smallest ball with the tallest paddle, the highest from the
// largest ball with the flattest paddle.
constexpr Range kPaddleLine{paddleLine(1, kMaxPictureSide), paddleLine(kMaxBallSize, 1)};

// The member pointer carries the field's width, 16 or 32 bits, so one table can hold both kinds.
struct NamedField {
    const char* name;
    FieldRef field;
    Range range;
};

// The number fields after the taskbar rectangle, in the record's order.
constexpr std::array<NamedField, 22> kFields{{
    {"intBallDX", &GameState::intBallDX, kStep},
    {"intBallDY", &GameState::intBallDY, kStep},
    {"intPaddleDir", &GameState::intPaddleDir, {-1, 1}},
    {"intRows", &GameState::intRows, {0, kMaxRows}},
    {"intBlockIndex", &GameState::intBlockIndex, {0, Playfield::kSlots - 1}},
    {"intLevel", &GameState::intLevel, {0, kLevelCount - 1}},
    {"lngScore", &GameState::lngScore, {0, std::numeric_limits<int32_t>::max()}},
    {"lngLevelScore", &GameState::lngLevelScore, {0, wallPoints(kMaxRows)}},
    {"intBalls", &GameState::intBalls, {0, kBallsPerGame}},
    {"intBallX", &GameState::intBallX, kAnyPosition},
    {"intBallY", &GameState::intBallY, kAnyPosition},
    {"intBallSize", &GameState::intBallSize, {1, kMaxBallSize}},
    {"intBlockLeft", &GameState::intBlockLeft, kAnyPosition},
    {"intBlockTop", &GameState::intBlockTop, kAnyPosition},
    {"intBlockHeight", &GameState::intBlockHeight, kPictureSide},
    {"intBlockWidth", &GameState::intBlockWidth, kPictureSide},
    {"intPaddleX", &GameState::intPaddleX, kAnyPosition},
    {"intPaddleY", &GameState::intPaddleY, kPaddleLine},
    {"intPaddleHeight", &GameState::intPaddleHeight, kPictureSide},
    {"intPaddleWidth", &GameState::intPaddleWidth, kPictureSide},
    {"intFieldLeft", &GameState::intFieldLeft, {kFieldLeft, kFieldLeft}},
    {"intFieldWidth", &GameState::intFieldWidth, kFieldWidth},
}};

// A script names these with a prefix, as rctTaskbar.left; the output nests them in an object under
// the bare side names.
constexpr std::array<std::pair<const char*, int32_t TaskbarRect::*>, 4> kTaskbarSides{{
    {"left", &TaskbarRect::left},
    {"top", &TaskbarRect::top},
    {"right", &TaskbarRect::right},
    {"bottom", &TaskbarRect::bottom},
}};

// A value within the range, or ScriptError naming the field.
long long parseField(const std::string& name, const std::string& value, Range range) {
    try {
        return parseNumber(value, range.low, range.high);
    } catch (const ScriptError& error) {
        // parseNumber knows only the word and its limits, so the field's name is put in front
        // here, as in "intRows: " and then its message.
        throw ScriptError(name + ": " + error.what());
    }
}

long long valueOf(const GameState& state, const FieldRef& field) {
    return std::visit([&](auto member) -> long long { return state.*member; }, field);
}

}  // namespace

void setField(GameState& state, const std::string& name, const std::string& value) {
    for (const NamedField& named : kFields) {
        if (name != named.name) continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(state.*member)>;
                state.*member = static_cast<T>(parseField(name, value, named.range));
            },
            named.field);
        return;
    }
    for (const auto& [side, member] : kTaskbarSides) {
        if (name == std::string("rctTaskbar.") + side) {
            // A screen rectangle: any screen, so any 32-bit value.
            state.rctTaskbar.*member = static_cast<int32_t>(parseField(
                name, value,
                {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}));
            return;
        }
    }
    throw ScriptError("no number field " + script::quoted(name));
}

// ordered_json keeps its members in a vector, so adding a key can move the others. The taskbar
// reference is therefore filled before the next key is added to the object.
void writeFields(nlohmann::ordered_json& object, const GameState& state) {
    nlohmann::ordered_json& taskbar = object["rctTaskbar"] = nlohmann::ordered_json::object();
    for (const auto& [side, member] : kTaskbarSides) taskbar[side] = state.rctTaskbar.*member;
    for (const NamedField& named : kFields) {
        // The level names are no number and have no row in the table; they are slipped in just
        // before intLevel to keep their place in the record.
        if (std::string(named.name) == "intLevel") object["vntLevelNames"] = state.vntLevelNames;
        object[named.name] = valueOf(state, named.field);
    }
}

}  // namespace zidolom::script
