/*
 * Plays a recorded game through the session's key, menu and tick calls, choosing the arrow from
 * the game state before the clocks move. The session owns its sink, so a forwarding one carries
 * the lines to the caller's.
 */
#include "support/steady_player.h"

#include "engine/key_codes.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"

namespace zidolom {

namespace {

// The arrow that brings the paddle's middle under the ball, or none.
int16_t steeringKey(const GameState& state) {
    const int ball = state.intBallX + state.intBallSize / 2;
    const int paddle = state.intPaddleX + state.intPaddleWidth / 2;
    // Within 4 of the middle no key is wanted, which spares constant reversals: with the paddle's
    // middle at 100, a ball from 96 to 104 gives 0.
    if (ball < paddle - 4) return kKeyLeft;
    if (ball > paddle + 4) return kKeyRight;
    return 0;
}

}  // namespace

void recordSteadyPlay(int minutes, LineSink& recording) {
    FakeWindow window;
    RecordedPlay mode;
    mode.recording = std::make_unique<PassedOnLines>(recording);
    mode.heading = "a steady player's game";
    GameSession session(window.stage(), window.player(), std::move(mode));
    session.load(solidPictures());
    int16_t held = 0;
    for (long long tick = 0; tick < static_cast<long long>(minutes) * kTicksAMinute; ++tick) {
        const GameState& state = session.game().state();
        if (state.intBalls == 0) session.menu({script::Menu::NewGame});
        const bool flying = clockRuns(session.game(), GameClock::Ball);
        if (!flying) session.key({true, kKeyEnter});
        // Sends keys only on a change, releasing the old one first.
        if (const int16_t key = steeringKey(state); key != held) {
            if (held != 0) session.key({false, held});
            if (key != 0) session.key({true, key});
            held = key;
        }
        // Asked afresh, since Enter may have just served the ball.
        if (clockRuns(session.game(), GameClock::Ball)) session.tick(GameClock::Ball);
        session.tick(GameClock::Paddle);
    }
    session.closing();
}

}  // namespace zidolom
