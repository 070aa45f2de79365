#pragma once

#include <QKeyEvent>
#include <optional>

#include "session/replay_pace.h"

namespace zidolom {

// The viewer's keys during a replay: Space pauses and resumes, + (or =, the
// same key unshifted on many keyboards) and - (the keypad's too) double and
// halve the speed, End plays the rest at once. A held key's repeats change
// nothing, so a held Space does not flicker the pause. Returns whether the
// key was one of them.
bool applyReplayKey(ReplayPace& pace, QEvent::Type type, int key, bool autoRepeat);

// Where a jump key pressed during a replay at playTime goes: Left and Right
// five seconds back and forward (held, they go on), Home to the start; none
// for any other key or event.
std::optional<long long> replayJumpTarget(QEvent::Type type, int key, bool autoRepeat,
                                          long long playTime);

// Whether the key is a jump key, pressed or let go: it never reaches the game.
bool isReplayJumpKey(int key);

}  // namespace zidolom
