#include "session/viewer_keys.h"

#include <algorithm>

namespace zidolom {

namespace {

constexpr long long kJumpMilliseconds = 5000;

}  // namespace

bool isJump(ViewerKey key) {
    return key == ViewerKey::Back || key == ViewerKey::Forward || key == ViewerKey::ToStart;
}

void pressPaceKey(ReplayPace& pace, ViewerKey key) {
    switch (key) {
        case ViewerKey::PauseOrResume:
            return pace.pauseOrResume();
        case ViewerKey::Faster:
            return pace.faster();
        case ViewerKey::Slower:
            return pace.slower();
        case ViewerKey::PlayToEnd:
            return pace.playToEnd();
        default:
            return;
    }
}

std::optional<long long> jumpTarget(ViewerKey key, bool autoRepeat, long long playTime) {
    switch (key) {
        case ViewerKey::Back:
            return std::max(0LL, playTime - kJumpMilliseconds);
        case ViewerKey::Forward:
            return playTime + kJumpMilliseconds;
        case ViewerKey::ToStart:
            if (!autoRepeat) return 0;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace zidolom
