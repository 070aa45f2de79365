#pragma once

class QWidget;

namespace zidolom {

// The closing show with the real window: it shrinks to its caption bar,
// lands on the taskbar (or the screen's bottom), bounces lower and lower
// while drifting right, and falls off the screen. The window only follows
// the path; each move is paced so a person sees it. Pending events are let
// through before each bounce move. Returns when the window is off the screen.
void PlayClosingShow(QWidget& window);

}  // namespace zidolom
