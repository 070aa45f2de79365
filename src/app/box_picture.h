#pragma once

#include <QImage>

#include "session/play_log.h"

class QWidget;

namespace zidolom {

// The name prompt or message box the game last opened, as the window showed
// it over itself: the game's own box with its text, beneath a title bar with
// its title, painted off any screen.
QImage boxPicture(const PlayLog::Boxes& box, QWidget& window);

}  // namespace zidolom
