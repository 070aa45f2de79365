#pragma once

#include <chrono>
#include <thread>

#include "session/game_events.h"
#include "session/game_session.h"

namespace zidolom {

// Whether a replay has played its script to the end.
inline bool replayEnded(GameSession& session) {
    return session.replayEnded();
}

// A replay reads its script on a thread of its own, so a tick may come before
// the lines do: a test ticks on until what it waits for holds, and gives up
// after this long rather than hang.
constexpr auto kReplayPatience = std::chrono::seconds(120);

// Ticks the clocks as the window does, the ball's while it runs, until the
// probe holds; whether it did in time.
template <typename Probe>
bool tickUntil(GameSession& session, Probe holds) {
    const auto deadline = std::chrono::steady_clock::now() + kReplayPatience;
    while (!holds() && std::chrono::steady_clock::now() < deadline) {
        const bool flying = clockRuns(session.game(), GameClock::Ball);
        session.tick(flying ? GameClock::Ball : GameClock::Paddle);
        std::this_thread::yield();
    }
    return holds();
}

// Ticks until the replay ends, or the patience runs out.
inline void tickUntilEnded(GameSession& session) {
    tickUntil(session, [&session] { return replayEnded(session); });
}

}  // namespace zidolom
