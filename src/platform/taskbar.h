#pragma once

#include <QRect>

#include "engine/game_state.h"

namespace zidolom {

// The taskbar's screen rectangle when one sits along the bottom of a screen:
// the strip below the available area, whatever panels or docks cut the other
// edges as well. Otherwise all zero, which lands the closing window on the
// screen's bottom edge.
TaskbarRect taskbarBelow(const QRect& screen, const QRect& available);

}  // namespace zidolom
