#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>

namespace zidolom {

// A key press or release as the game hears it, by virtual-key code.
struct GameKey {
    bool down = false;
    int16_t code = 0;
};

// Maps a Qt key to its virtual-key code, so a recording names every key as
// the game heard it: arrows and keypad 4/6 steer, Return and keypad Enter
// serve, the rest keep their own codes; a key that has no code gives nothing.
// An auto-repeat release gives
// nothing: X11 sends release/press pairs while a key is held, and a release
// there would stop the paddle under a held key.
std::optional<GameKey> toGameKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                 bool autoRepeat);

std::optional<GameKey> toGameKey(const QKeyEvent& event);

}  // namespace zidolom
