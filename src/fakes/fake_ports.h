#pragma once

#include <string>

#include "engine/game.h"
#include "fakes/counting_view.h"
#include "fakes/fake_clock.h"
#include "fakes/queued_random.h"
#include "fakes/recording_cues.h"

namespace zidolom {

// A game wired to fakes, for tests and the simulator.
struct FakeGame {
    explicit FakeGame(RecordKeeper& recordKeeper, std::string cueDirectory = "/zid")
        : game({ballClock, paddleClock, cues, random, recordKeeper, view,
                std::move(cueDirectory)}) {}

    FakeClock ballClock;
    FakeClock paddleClock;
    RecordingCues cues;
    QueuedRandom random;
    CountingView view;
    Game game;
};

// Solid pictures of the shipped sizes unless told otherwise.
Pictures solidPictures(int ballSize = 6, int blockWidth = 31, int blockHeight = 23,
                       int paddleWidth = 34, int paddleHeight = 6);

}  // namespace zidolom
