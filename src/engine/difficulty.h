#pragma once

#include <array>
#include <cstdint>

namespace zidolom {

// A difficulty is nothing but the periods of the two game clocks.
struct LevelPeriods {
    int32_t ball;
    int32_t paddle;
};

// The difficulty levels: the level menu's items, each with its record.
inline constexpr int kLevelCount = 3;

constexpr std::array<LevelPeriods, kLevelCount> kLevelPeriods{{{16, 12}, {10, 10}, {8, 8}}};

// The levels' names, as the score label, the level menu and the record table show them.
constexpr std::array<const char*, kLevelCount> kLevelNames{"Lako", "Normalno", "Teško"};

}  // namespace zidolom
