#include "session/play_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>


namespace zidolom {
namespace {

TEST(PlayTime, ReadsSecondsMinutesAndHours) {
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
        {"1:02:03", 3'723'000},
        {"10:00:00.5", 36'000'500},
        {"999999999", 999'999'999'000},
        // No time: what a slip of the hand or a guess at another form gives.
        {"", std::nullopt},
        {"1:5", std::nullopt},
        {"1:60", std::nullopt},
        {"1:60:00", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"5.", std::nullopt},
        {".5", std::nullopt},
        {"7.1250", std::nullopt},
        {"5s", std::nullopt},
        {" 5", std::nullopt},
        {"1e3", std::nullopt},
        {"\xef\xbc\x91", std::nullopt},
        {"1234567890", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readPlayTime(c.text), c.ms) << c.text;
    }
}

// What the replay's caption shows is read back as the moment it names.
TEST(PlayTime, ReadsWhatTheCaptionShows) {
    for (const long long ms : {0LL, 5'000LL, 296'000LL, 3'599'000LL, 3'723'000LL}) {
        EXPECT_EQ(readPlayTime(playClock(ms)), ms) << playClock(ms);
    }
}

}  // namespace
}  // namespace zidolom
