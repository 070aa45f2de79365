#pragma once

#include <memory>

#include "app/desktop_ports.h"
#include "engine/ports.h"
#include "platform/game_clocks.h"
#include "session/game_session.h"
#include "session/play_mode.h"
#include "ui/main_window.h"

namespace zidolom {

// What a game window plays on besides its own view and boxes. All of it
// outlives the window.
struct GamePorts {
    GameClocks& clocks;
    CuePlayer& cues;
    Random& random;
    SettingsStore& store;
};

// The game a window shows: a session on the ports and on the window's view
// and boxes, in the mode, loaded with the pictures. The clocks tick into it
// for as long as the window lives.
std::unique_ptr<GameSession> loadedSessionIn(MainWindow& window, GamePorts ports, PlayMode mode,
                                             const Pictures& pictures);

// A game window on the shipped pictures, showing a game on the ports in the
// mode, that ends the program with programEnd after its closing show.
std::unique_ptr<MainWindow> gameWindow(GamePorts ports, PlayMode mode,
                                       std::function<void()> programEnd);

// How the game ends once its closing show is over: at once, with status 0.
// Records are written as they are made, so nothing is left to save.
void endProgramAtOnce();

// The desktop's own ports as a game window plays on them.
GamePorts desktopGamePorts(DesktopPorts& ports);

}  // namespace zidolom
