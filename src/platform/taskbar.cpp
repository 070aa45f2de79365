#include "platform/taskbar.h"

namespace zidolom {

TaskbarRect taskbarBelow(const QRect& screen, const QRect& available) {
    const bool onlyBottomCut =
        available.left() == screen.left() && available.right() == screen.right() &&
        available.top() == screen.top() && available.bottom() < screen.bottom();
    if (!onlyBottomCut) return {};
    return {screen.left(), available.bottom() + 1, screen.right() + 1, screen.bottom() + 1};
}

}  // namespace zidolom
