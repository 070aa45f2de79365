#include "app/window_game.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zidolom {

std::unique_ptr<GameSession> loadedSessionIn(MainWindow& window, GamePorts ports, PlayMode mode,
                                             const Pictures& pictures) {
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
    session->load(pictures);
    return session;
}

std::unique_ptr<MainWindow> gameWindow(GamePorts ports, PlayMode mode,
                                       std::function<void()> programEnd) {
    LoadedPictures pictures = loadShippedPictures();
    const Pictures engine = pictures.engine;
    return std::make_unique<MainWindow>(
        std::move(pictures),
        [&](MainWindow& window) { return loadedSessionIn(window, ports, std::move(mode), engine); },
        std::move(programEnd));
}

void endProgramAtOnce() {
    // _Exit runs no destructors or exit handlers, so the C streams are flushed by hand.
    std::fflush(nullptr);
    std::_Exit(0);
}

GamePorts desktopGamePorts(DesktopPorts& ports) {
    return {ports.clocks, ports.cues, ports.random, ports.store};
}

}  // namespace zidolom
