#pragma once

#include "session/replay_pace.h"

namespace zidolom {

// The viewer's keys as letters: + faster, - slower, p pause or resume, e to the end.
inline void pressPaceKey(ReplayPace& pace, char key) {
    if (key == '+') pace.faster();
    if (key == '-') pace.slower();
    if (key == 'p') pace.pauseOrResume();
    if (key == 'e') pace.playToEnd();
}

}  // namespace zidolom
