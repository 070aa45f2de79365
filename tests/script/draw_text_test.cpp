#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "script/draw_text.h"

namespace zidolom::script {
namespace {

// Where fixed and scientific notation meet, and the shortest digits that
// still read back as the same float.
TEST(DrawText, WritesTheShorterNotationAndTheFewestDigits) {
    const struct {
        float draw;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {0.5f, "0.5"},
        {0.7f, "0.7"},
        {0.25f, "0.25"},
        {0.001f, "0.001"},
        {0.0001f, "1e-04"},
        {0.00012f, "0.00012"},
        {0.000123f, "0.000123"},
        {0.0000123f, "1.23e-05"},
        {1e-05f, "1e-05"},
        {0.99999994f, "0.99999994"},
        {5.9604645e-08f, "5.9604645e-08"},
        {1e-38f, "1e-38"},
    };
    for (const auto& one : cases) EXPECT_EQ(drawText(one.draw), one.text) << one.text;
}

#ifdef __cpp_lib_to_chars
std::string toChars(float draw) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, draw);
    return std::string(digits, written.ptr);
}

// Every draw the game's generator can make is a multiple of 2^-24 below 1.
TEST(DrawText, WritesEveryDrawOfTheGeneratorAsToChars) {
    for (std::uint32_t step = 0; step < (1u << 24); step += 61) {
        const float draw = static_cast<float>(step) / static_cast<float>(1u << 24);
        ASSERT_EQ(drawText(draw), toChars(draw)) << step;
    }
}

// A script may hold any float in [0, 1), written by hand.
TEST(DrawText, WritesAnyFloatBelowOneAsToChars) {
    std::mt19937 bits(20270105);
    const std::uint32_t belowOne = 0x3f800000u;
    for (int count = 0; count < 200000; ++count) {
        const std::uint32_t pattern = bits() % belowOne;
        float draw = 0.0f;
        std::memcpy(&draw, &pattern, sizeof draw);
        ASSERT_EQ(drawText(draw), toChars(draw)) << pattern;
    }
}
#endif

}  // namespace
}  // namespace zidolom::script
