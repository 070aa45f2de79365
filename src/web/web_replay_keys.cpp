#include "web/web_replay_keys.h"

#include <optional>

#include "session/viewer_keys.h"

namespace zidolom {

namespace {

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

// Which of the browser's keys is which of the viewer's.
std::optional<ViewerKey> viewerKeyOf(int code) {
    switch (code) {
        case kSpace:
            return ViewerKey::PauseOrResume;
        case kKeypadPlus:
        case kEqualsPlus:
        case kFirefoxEqualsPlus:
            return ViewerKey::Faster;
        case kKeypadMinus:
        case kMinus:
        case kFirefoxMinus:
            return ViewerKey::Slower;
        case kEnd:
            return ViewerKey::PlayToEnd;
        case kLeft:
            return ViewerKey::Back;
        case kRight:
            return ViewerKey::Forward;
        case kHome:
            return ViewerKey::ToStart;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool viewerKey(GameSession& session, bool down, int code, bool autoRepeat) {
    if (!session.replaying()) return false;
    const std::optional<ViewerKey> key = viewerKeyOf(code);
    if (!key) return false;
    if (isJump(*key)) {
        const auto target = down ? jumpTarget(*key, autoRepeat, session.playTime()) : std::nullopt;
        if (target) session.playTo(*target, false);
        return true;
    }
    ReplayPace* pace = session.replayPace();
    if (pace == nullptr) return false;
    if (down && !autoRepeat) pressPaceKey(*pace, *key);
    return true;
}

}  // namespace zidolom
