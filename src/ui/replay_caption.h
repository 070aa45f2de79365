#pragma once

#include <QString>
#include <optional>

#include "session/recorded_box.h"

namespace zidolom {

// Where a replay stands, as its caption tells the viewer.
struct ReplayPlace {
    long long playTime = 0;
    // The whole game's play time; none for a script still coming through a pipe.
    std::optional<long long> length;
    // The pace as a power of two: 0 is the recorded pace.
    int speed = 0;
    bool paused = false;
    RecordedBox box = RecordedBox::None;
    // A jump back was asked of a script that cannot be read again.
    bool cannotGoBack = false;
    // A jump forward was asked of a script from a pipe beyond what has come.
    bool cannotGoOn = false;
};

// "VORLO Zidolom 1.1 – Snimka 1:23 / 4:56 2×", with "(pauza)" before the
// pace while paused, then what the recorded player had open, or that a pipe
// cannot go back or no further forward.
QString replayCaption(const ReplayPlace& place);

}  // namespace zidolom
