#include "ui/replay_keys.h"

#include "session/viewer_keys.h"

namespace zidolom {

namespace {

// Which of the window's keys is which of the viewer's: + also as =, the same
// key unshifted on many keyboards; the keypad's + and - are the same Qt keys.
std::optional<ViewerKey> viewerKeyOf(int key) {
    switch (key) {
        case Qt::Key_Space:
            return ViewerKey::PauseOrResume;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return ViewerKey::Faster;
        case Qt::Key_Minus:
            return ViewerKey::Slower;
        case Qt::Key_End:
            return ViewerKey::PlayToEnd;
        case Qt::Key_Left:
            return ViewerKey::Back;
        case Qt::Key_Right:
            return ViewerKey::Forward;
        case Qt::Key_Home:
            return ViewerKey::ToStart;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool applyReplayKey(ReplayPace& pace, QEvent::Type type, int key, bool autoRepeat) {
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const std::optional<ViewerKey> viewer = viewerKeyOf(key);
    if (!viewer || isJump(*viewer)) return false;
    if (type == QEvent::KeyPress && !autoRepeat) pressPaceKey(pace, *viewer);
    return true;
}

std::optional<long long> replayJumpTarget(QEvent::Type type, int key, bool autoRepeat,
                                          long long playTime) {
    const std::optional<ViewerKey> viewer = viewerKeyOf(key);
    if (type != QEvent::KeyPress || !viewer) return std::nullopt;
    return jumpTarget(*viewer, autoRepeat, playTime);
}

bool isReplayJumpKey(int key) {
    const std::optional<ViewerKey> viewer = viewerKeyOf(key);
    return viewer && isJump(*viewer);
}

}  // namespace zidolom
