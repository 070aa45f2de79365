#pragma once

#include "session/game_session.h"

namespace zidolom {

// Whether a replay has played its script to the end: only then is its pace
// no longer the viewer's to change.
inline bool replayEnded(GameSession& session) {
    return session.replayPace() == nullptr;
}

}  // namespace zidolom
