#pragma once

#include <QKeyEvent>

#include "session/replay_pace.h"

namespace zidolom {

// The viewer's keys during a replay: Space pauses and resumes, + and - (the
// keypad's too) double and halve the speed, End plays the rest at once. A
// held key's repeats change nothing, so a held Space does not flicker the
// pause. Returns whether the key was one of them.
bool applyReplayKey(ReplayPace& pace, QEvent::Type type, int key, bool autoRepeat);

}  // namespace zidolom
