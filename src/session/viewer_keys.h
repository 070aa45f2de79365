#pragma once

#include <optional>

#include "session/replay_pace.h"

namespace zidolom {

// What the viewer's keys mean during a replay, whichever window hears them;
// each window only says which of its keys is which.
enum class ViewerKey { PauseOrResume, Faster, Slower, PlayToEnd, Back, Forward, ToStart };

// Back, Forward and ToStart move through the replay; the others set its pace.
bool isJump(ViewerKey key);

// A pace key pressed: Space pauses and resumes, + and - double and halve the
// speed, End plays the rest at once. A held key's repeats change nothing, so
// that a held Space does not flicker the pause.
void pressPaceKey(ReplayPace& pace, ViewerKey key);

// Where a jump key pressed at playTime goes: back and forward five seconds
// (held, they go on), to the start only once a press; none for a pace key.
std::optional<long long> jumpTarget(ViewerKey key, bool autoRepeat, long long playTime);

}  // namespace zidolom
