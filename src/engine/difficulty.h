#pragma once

#include <array>
#include <cstdint>

namespace zidolom {

// A difficulty is nothing but the periods of the two game clocks.
struct LevelPeriods {
    int32_t ball;
    int32_t paddle;
};

constexpr std::array<LevelPeriods, 3> kLevelPeriods{{{16, 12}, {10, 10}, {8, 8}}};

// The levels' names, as the score label, the level menu and the record table show them.
constexpr std::array<const char*, kLevelPeriods.size()> kLevelNames{"Lako", "Normalno", "Teško"};

}  // namespace zidolom
