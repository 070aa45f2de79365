#pragma once

namespace zidolom {

// Settings of the window system connection; they must be made before the
// application object exists.
void prepareDisplayConnection();
// A Wayland session will not let a window place itself, which would hide the
// closing show; where an X display is at hand, play on it. A platform the
// user asked for is always kept. Also before the application object exists.
void preferX11WhereAvailable();

}  // namespace zidolom
