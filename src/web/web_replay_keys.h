#pragma once

#include "session/game_session.h"

namespace zidolom {

// The viewer's keys of a replay, as the browser's keyCode gives them: Space
// pauses and resumes, + (or =) and − change the pace, End plays to the end;
// Left and Right jump five seconds back and on, Home to the start. Whether
// the key was the viewer's: such a key never reaches the replayed game.
bool viewerKey(GameSession& session, bool down, int code, bool autoRepeat);

}  // namespace zidolom
