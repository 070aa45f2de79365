#pragma once

#include "engine/ports.h"
#include "platform/desktop_ports.h"
#include "platform/game_clocks.h"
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

// Builds the game's session on the ports and on the window's view and
// boxes, in the mode; the clocks tick into it, and the window plays it.
void playInWindow(MainWindow& window, GamePorts ports, PlayMode mode);

// The same on the desktop's own ports.
void playOnDesktop(MainWindow& window, DesktopPorts& ports, PlayMode mode);

}  // namespace zidolom
