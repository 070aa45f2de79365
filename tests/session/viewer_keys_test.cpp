#include "session/viewer_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace zidolom {
namespace {

TEST(ViewerKeys, JumpsGoFiveSecondsAndToTheStartOncePerPress) {
    struct Case {
        ViewerKey key;
        bool autoRepeat;
        long long at;
        std::optional<long long> target;
    };
    const Case cases[] = {
        {ViewerKey::Back, false, 12'000, 7'000},
        {ViewerKey::Back, true, 3'000, 0},
        {ViewerKey::Forward, true, 12'000, 17'000},
        {ViewerKey::ToStart, false, 12'000, 0},
        {ViewerKey::ToStart, true, 12'000, std::nullopt},
        {ViewerKey::Faster, false, 12'000, std::nullopt},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(jumpTarget(one.key, one.autoRepeat, one.at), one.target)
            << static_cast<int>(one.key) << " at " << one.at;
        EXPECT_EQ(isJump(one.key), one.key != ViewerKey::Faster);
    }
}

TEST(ViewerKeys, PaceKeysSetThePace) {
    ReplayPace pace;
    pressPaceKey(pace, ViewerKey::Faster);
    pressPaceKey(pace, ViewerKey::Faster);
    EXPECT_EQ(pace.speed(), 2);
    pressPaceKey(pace, ViewerKey::Slower);
    EXPECT_EQ(pace.speed(), 1);
    pressPaceKey(pace, ViewerKey::PauseOrResume);
    EXPECT_TRUE(pace.paused());
    pressPaceKey(pace, ViewerKey::Back);
    EXPECT_TRUE(pace.paused());
}

}  // namespace
}  // namespace zidolom
