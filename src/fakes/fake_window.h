/*
 * Bundles the fakes a game window needs and hands them out as one set of ports.
 */
#pragma once

#include "fakes/counting_view.h"
#include "fakes/fake_clock.h"
#include "fakes/memory_store.h"
#include "fakes/queued_random.h"
#include "fakes/recorded_messages.h"
#include "fakes/recording_cues.h"
#include "fakes/scripted_prompt.h"
#include "script/game_session.h"

namespace zidolom {

// The game window's ports, with clocks that tick when the caller says.
struct FakeWindow {
    // The function at the end holds this window's address, so the window must neither move nor go
    // while the ports are in use. It reads the clock when called, not when the ports are made.
    WindowPorts ports() {
        return {ballClock,
                paddleClock,
                cues,
                random,
                store,
                prompt,
                messages,
                view,
                "/zid",
                [this](GameClock clock) {
                    const FakeClock& timer = clock == GameClock::Ball ? ballClock : paddleClock;
                    return ClockReading{timer.isRunning(), timer.period()};
                }};
    }

    FakeClock ballClock;
    FakeClock paddleClock;
    RecordingCues cues;
    QueuedRandom random;
    MemoryStore store;
    ScriptedPrompt prompt;
    RecordedMessages messages;
    CountingView view;
};

}  // namespace zidolom
