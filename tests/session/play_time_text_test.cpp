#include "session/play_time_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zidolom {
namespace {

TEST(PlayTimeText, ReadsSecondsOrMinutesAndSeconds) {
    const struct {
        std::string text;
        std::optional<long long> ms;
    } cases[] = {
        {"0", 0},
        {"90", 90'000},
        {"7.5", 7'500},
        {"7.05", 7'050},
        {"7.125", 7'125},
        {"1:30", 90'000},
        {"0:05", 5'000},
        {"61:00", 3'660'000},
        {"1:30.25", 90'250},
        {"999999999", 999'999'999'000},
        // No time: what a slip of the hand or a guess at another form gives.
        {"", std::nullopt},
        {"1:5", std::nullopt},
        {"1:60", std::nullopt},
        {"1:30:00", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"5.", std::nullopt},
        {".5", std::nullopt},
        {"7.1250", std::nullopt},
        {"5s", std::nullopt},
        {" 5", std::nullopt},
        {"1e3", std::nullopt},
        {"１", std::nullopt},
        {"1234567890", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playTimeFromText(c.text), c.ms) << c.text;
    }
}

TEST(PlayTimeText, WritesMinutesAndSecondsReadBackAlike) {
    const struct {
        long long ms;
        std::string text;
    } cases[] = {
        {0, "0:00"}, {5'000, "0:05"}, {296'000, "4:56"}, {296'340, "4:56.34"},
        {60'007, "1:00.007"}, {3'660'000, "61:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playTimeText(c.ms), c.text) << c.ms;
        EXPECT_EQ(playTimeFromText(c.text), c.ms) << c.text;
    }
}

}  // namespace
}  // namespace zidolom
