#pragma once

#include <QKeyEvent>
#include <optional>

#include "script/script_command.h"

namespace zidolom {

// A Qt key press or release as the game hears it, by virtual-key code, so a
// recording names every key as the game heard it: arrows and keypad 4/6 steer,
// Return and keypad Enter serve, the rest keep their own codes; a key that has
// no code gives nothing. An auto-repeat release gives nothing: X11 sends
// release/press pairs while a key is held, and a release there would stop the
// paddle under a held key.
std::optional<script::Key> toGameKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                     bool autoRepeat);

std::optional<script::Key> toGameKey(const QKeyEvent& event);

}  // namespace zidolom
