#pragma once

#include "session/game_session.h"
#include "session/manual_clock.h"
#include "session/queued_random.h"
#include "support/counting_view.h"
#include "support/recorded_messages.h"
#include "support/recording_cues.h"
#include "support/watched_prompt.h"
#include "support/watched_store.h"

namespace zidolom {

// The game window's ports, with clocks that tick when the caller says and
// doubles that keep everything the game did.
struct FakeWindow {
    Stage stage() {
        return {ballClock, paddleClock, cues, view, [this](GameClock clock) {
                    return (clock == GameClock::Ball ? ballClock : paddleClock).reading();
                }};
    }
    PlayerPorts player() { return {random, prompt, messages, store}; }

    ManualClock ballClock;
    ManualClock paddleClock;
    RecordingCues cues;
    QueuedRandom random;
    WatchedStore store;
    WatchedPrompt prompt;
    RecordedMessages messages;
    CountingView view;
};

}  // namespace zidolom
