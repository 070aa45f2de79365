#pragma once

#include "engine/game.h"
#include "session/solid_pictures.h"
#include "support/counting_random.h"
#include "support/counting_view.h"
#include "support/recording_cues.h"
#include "support/watched_clock.h"

namespace zidolom {

// A game wired to test doubles that keep everything it did.
struct FakeGame {
    explicit FakeGame(RecordKeeper& recordKeeper)
        : game({ballClock, paddleClock, cues, random, recordKeeper, view}) {}

    WatchedClock ballClock;
    WatchedClock paddleClock;
    RecordingCues cues;
    CountingRandom random;
    CountingView view;
    Game game;
};

}  // namespace zidolom
