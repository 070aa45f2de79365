#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "simulator.h"

namespace zidolom {
namespace {

// Both bounds are inclusive, and 64-bit so that one below -2147483648 and one above 2147483647 can
// still be computed and sent.
struct FieldRange {
    const char* field;
    int64_t low;
    int64_t high;
    const char* shownAs;  // the field's key in the state's JSON
};

// What `set` takes for each field: the values the game can hold in some game.
constexpr FieldRange kRanges[] = {
    {"intBallDX", -4, 4, "intBallDX"},
    {"intBallDY", -4, 4, "intBallDY"},
    {"intPaddleDir", -1, 1, "intPaddleDir"},
    {"intRows", 0, 14, "intRows"},
    {"intBlockIndex", 0, 281, "intBlockIndex"},
    {"intLevel", 0, 2, "intLevel"},
    {"lngScore", 0, 2147483647, "lngScore"},
    {"lngLevelScore", 0, 2100, "lngLevelScore"},
    {"intBalls", 0, 5, "intBalls"},
    {"intBallX", -32768, 32767, "intBallX"},
    {"intBallY", -32768, 32767, "intBallY"},
    {"intBallSize", 1, 40, "intBallSize"},
    {"intBlockLeft", -32768, 32767, "intBlockLeft"},
    {"intBlockTop", -32768, 32767, "intBlockTop"},
    {"intBlockHeight", 1, 1000, "intBlockHeight"},
    {"intBlockWidth", 1, 1000, "intBlockWidth"},
    {"intPaddleX", -32768, 32767, "intPaddleX"},
    {"intPaddleY", -1931, 2758, "intPaddleY"},
    {"intPaddleHeight", 1, 1000, "intPaddleHeight"},
    {"intPaddleWidth", 1, 1000, "intPaddleWidth"},
    {"intFieldLeft", 4, 4, "intFieldLeft"},
    {"intFieldWidth", 272, 3002, "intFieldWidth"},
    {"rctTaskbar.left", -2147483648LL, 2147483647, "left"},
    {"rctTaskbar.top", -2147483648LL, 2147483647, "top"},
    {"rctTaskbar.right", -2147483648LL, 2147483647, "right"},
    {"rctTaskbar.bottom", -2147483648LL, 2147483647, "bottom"},
};

class SetRangeTest : public ::testing::TestWithParam<FieldRange> {
  protected:
    SetRangeTest() { run("load"); }

    // A refused line leaves here as a ScriptError, so the caller gets no output for it.
    std::string run(const std::string& line) {
        std::string out;
        simulator.run(line, out);
        return out;
    }

    std::string set(int64_t value) {
        return std::string("set ") + GetParam().field + " " + std::to_string(value);
    }

    Simulator simulator;
};

TEST_P(SetRangeTest, TakesBothEndsOfItsRange) {
    const FieldRange& range = GetParam();
    // Where both ends are equal, as for intFieldLeft at 4, the same command runs twice.
    for (const int64_t value : {range.low, range.high}) {
        run(set(value));
        const std::string shown = "\"" + std::string(range.shownAs) + "\":" + std::to_string(value);
        EXPECT_NE(run("state").find(shown), std::string::npos) << shown;
    }
}

TEST_P(SetRangeTest, RefusesJustOutsideAndLeavesTheStateAlone) {
    const FieldRange& range = GetParam();
    const std::string before = run("state");
    for (const int64_t value : {range.low - 1, range.high + 1}) {
        try {
            run(set(value));
            ADD_FAILURE() << set(value) << " was taken";
        } catch (const script::ScriptError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string(range.field) + ": expected a whole number from " +
                          std::to_string(range.low) + " to " + std::to_string(range.high) +
                          ", got '" + std::to_string(value) + "'");
        }
    }
    EXPECT_EQ(run("state"), before);
}

// Test names may hold only letters, digits and underscores, so rctTaskbar.left becomes
// rctTaskbar_left.
INSTANTIATE_TEST_SUITE_P(Fields, SetRangeTest, ::testing::ValuesIn(kRanges), [](const auto& info) {
    std::string name = info.param.field;
    if (name.find('.') != std::string::npos) name.replace(name.find('.'), 1, "_");
    return name;
});

}  // namespace
}  // namespace zidolom
