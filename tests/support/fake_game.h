#pragma once

#include "engine/game.h"
#include "session/manual_clock.h"
#include "session/queued_random.h"
#include "session/solid_pictures.h"
#include "support/counting_view.h"
#include "support/recording_cues.h"

namespace zidolom {

// A game wired to test doubles that keep everything it did.
struct FakeGame {
    explicit FakeGame(RecordKeeper& recordKeeper)
        : game({ballClock, paddleClock, cues, random, recordKeeper, view}) {}

    ManualClock ballClock;
    ManualClock paddleClock;
    RecordingCues cues;
    QueuedRandom random;
    CountingView view;
    Game game;
};

}  // namespace zidolom
