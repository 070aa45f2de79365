#pragma once

namespace zidolom {

// Settings of the window system connection; they must be made before the
// application object exists.
void prepareDisplayConnection();

}  // namespace zidolom
