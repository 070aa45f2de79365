#include "platform/window_shade.h"

// Built without X11's development files: no window manager that could shade
// the window is ever spoken to.
namespace zidolom {

bool isShaded(const QWindow&) {
    return false;
}

void unshade(const QWindow&) {}

}  // namespace zidolom
