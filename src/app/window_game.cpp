#include "window_game.h"

#include <memory>
#include <utility>

namespace zidolom {

void playInWindow(MainWindow& window, GamePorts ports, PlayMode mode) {
    GameClocks& clocks = ports.clocks;
    auto session = std::make_unique<GameSession>(
        Stage{clocks.ball, clocks.paddle, ports.cues, window,
              [&clocks](GameClock clock) { return clocks.read(clock); }},
        PlayerPorts{ports.random, window.prompt(), window.messages(), ports.store},
        std::move(mode));
    // The window owns the session, so its ticks end with the window.
    GameSession& game = *session;
    QObject::connect(&clocks.ball, &QtClock::tick, &window,
                     [&game] { game.tick(GameClock::Ball); });
    QObject::connect(&clocks.paddle, &QtClock::tick, &window,
                     [&game] { game.tick(GameClock::Paddle); });
    window.play(std::move(session));
}

void playOnDesktop(MainWindow& window, DesktopPorts& ports, PlayMode mode) {
    playInWindow(window, {ports.clocks, ports.cues, ports.random, ports.store}, std::move(mode));
}

}  // namespace zidolom
