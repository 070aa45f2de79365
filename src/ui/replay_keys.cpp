/*
 * Turns the viewer's key events into pace changes or jump targets. Pace keys act on the ReplayPace
 * at once, while a jump is only computed here and left to the caller to carry out.
 */
#include "ui/replay_keys.h"

#include <algorithm>

namespace zidolom {

namespace {

constexpr long long kJumpMilliseconds = 5000;

}  // namespace

bool applyReplayKey(ReplayPace& pace, QEvent::Type type, int key, bool autoRepeat) {
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // A release or a repeat of a pace key changes nothing but still returns true, so the caller
    // knows the key was taken.
    const bool press = type == QEvent::KeyPress && !autoRepeat;
    switch (key) {
        case Qt::Key_Space:
            if (press) pace.pauseOrResume();
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            if (press) pace.faster();
            return true;
        case Qt::Key_Minus:
            if (press) pace.slower();
            return true;
        case Qt::Key_End:
            if (press) pace.playToEnd();
            return true;
        default:
            return false;
    }
}

std::optional<long long> replayJumpTarget(QEvent::Type type, int key, bool autoRepeat,
                                          long long playTime) {
    if (type != QEvent::KeyPress) return std::nullopt;
    switch (key) {
        case Qt::Key_Left:
            // Stops at the start: from 12000 the jump goes to 7000, from 3000 to 0.
            return std::max(0LL, playTime - kJumpMilliseconds);
        case Qt::Key_Right:
            return playTime + kJumpMilliseconds;
        case Qt::Key_Home:
            if (!autoRepeat) return 0;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Also true for a release or a held Home, for which replayJumpTarget gives no target.
bool isReplayJumpKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home;
}

}  // namespace zidolom
