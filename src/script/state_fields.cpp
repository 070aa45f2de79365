#include "script/state_fields.h"

#include <array>
#include <cstdint>
#include <limits>
#include <variant>

#include "script/script_error.h"
#include "script/script_words.h"

namespace zidolom {

namespace {

using FieldRef = std::variant<int16_t GameState::*, int32_t GameState::*>;

struct NamedField {
    const char* name;
    FieldRef field;
};

// The number fields after the taskbar rectangle, in the record's order.
constexpr std::array<NamedField, 22> kFields{{
    {"intBallDX", &GameState::intBallDX},
    {"intBallDY", &GameState::intBallDY},
    {"intPaddleDir", &GameState::intPaddleDir},
    {"intRows", &GameState::intRows},
    {"intBlockIndex", &GameState::intBlockIndex},
    {"intLevel", &GameState::intLevel},
    {"lngScore", &GameState::lngScore},
    {"lngLevelScore", &GameState::lngLevelScore},
    {"intBalls", &GameState::intBalls},
    {"intBallX", &GameState::intBallX},
    {"intBallY", &GameState::intBallY},
    {"intBallSize", &GameState::intBallSize},
    {"intBlockLeft", &GameState::intBlockLeft},
    {"intBlockTop", &GameState::intBlockTop},
    {"intBlockHeight", &GameState::intBlockHeight},
    {"intBlockWidth", &GameState::intBlockWidth},
    {"intPaddleX", &GameState::intPaddleX},
    {"intPaddleY", &GameState::intPaddleY},
    {"intPaddleHeight", &GameState::intPaddleHeight},
    {"intPaddleWidth", &GameState::intPaddleWidth},
    {"intFieldLeft", &GameState::intFieldLeft},
    {"intFieldWidth", &GameState::intFieldWidth},
}};

constexpr std::array<std::pair<const char*, int32_t TaskbarRect::*>, 4> kTaskbarSides{{
    {"left", &TaskbarRect::left},
    {"top", &TaskbarRect::top},
    {"right", &TaskbarRect::right},
    {"bottom", &TaskbarRect::bottom},
}};

template <typename T>
T parseAs(const std::string& value) {
    return static_cast<T>(
        parseNumber(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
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
                state.*member = parseAs<T>(value);
            },
            named.field);
        return;
    }
    for (const auto& [side, member] : kTaskbarSides) {
        if (name == std::string("rctTaskbar.") + side) {
            state.rctTaskbar.*member = parseAs<int32_t>(value);
            return;
        }
    }
    throw ScriptError("no number field '" + name + "'");
}

void writeFields(nlohmann::ordered_json& object, const GameState& state) {
    nlohmann::ordered_json& taskbar = object["rctTaskbar"] = nlohmann::ordered_json::object();
    for (const auto& [side, member] : kTaskbarSides) taskbar[side] = state.rctTaskbar.*member;
    for (const NamedField& named : kFields) {
        if (std::string(named.name) == "intLevel") object["vntLevelNames"] = state.vntLevelNames;
        object[named.name] = valueOf(state, named.field);
    }
}

}  // namespace zidolom
