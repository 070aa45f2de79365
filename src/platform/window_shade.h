#pragma once

class QWindow;

namespace zidolom {

// A window rolled up to its caption bar (shaded) by an X11 window manager.
// Elsewhere no window is ever shaded, and unshading does nothing.
bool isShaded(const QWindow& window);
// Asks the window manager to roll the window down again; it does so soon after.
void unshade(const QWindow& window);

}  // namespace zidolom
