#include "ui/replay_keys.h"

namespace zidolom {

bool applyReplayKey(ReplayPace& pace, QEvent::Type type, int key, bool autoRepeat) {
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const bool press = type == QEvent::KeyPress && !autoRepeat;
    switch (key) {
        case Qt::Key_Space:
            if (press) pace.pauseOrResume();
            return true;
        case Qt::Key_Plus:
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

}  // namespace zidolom
