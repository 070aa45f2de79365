#include "web/web_replay_keys.h"

#include <algorithm>

namespace zidolom {

namespace {

constexpr long long kJumpMilliseconds = 5000;

// The browser's keyCodes, which are Windows virtual-key codes.
enum : int {
    kSpace = 32,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kRight = 39,
    kKeypadPlus = 107,
    kKeypadMinus = 109,
    kEqualsPlus = 187,
    kMinus = 189,
    kFirefoxEqualsPlus = 61,
    kFirefoxMinus = 173,
};

bool jump(GameSession& session, bool down, int code, bool autoRepeat) {
    if (code != kLeft && code != kRight && code != kHome) return false;
    if (!down) return true;
    const long long now = session.playTime();
    if (code == kLeft) session.playTo(std::max(0LL, now - kJumpMilliseconds), false);
    if (code == kRight) session.playTo(now + kJumpMilliseconds, false);
    if (code == kHome && !autoRepeat) session.playTo(0, false);
    return true;
}

}  // namespace

bool viewerKey(GameSession& session, bool down, int code, bool autoRepeat) {
    if (!session.replaying()) return false;
    if (jump(session, down, code, autoRepeat)) return true;
    ReplayPace* pace = session.replayPace();
    if (pace == nullptr) return false;
    const bool press = down && !autoRepeat;
    switch (code) {
        case kSpace:
            if (press) pace->pauseOrResume();
            return true;
        case kKeypadPlus:
        case kEqualsPlus:
        case kFirefoxEqualsPlus:
            if (press) pace->faster();
            return true;
        case kKeypadMinus:
        case kMinus:
        case kFirefoxMinus:
            if (press) pace->slower();
            return true;
        case kEnd:
            if (press) pace->playToEnd();
            return true;
        default:
            return false;
    }
}

}  // namespace zidolom
