/*
 * Derives the taskbar's strip from two screen rectangles.
 */
#include "platform/taskbar.h"

namespace zidolom {

TaskbarRect taskbarBelow(const QRect& screen, const QRect& available) {
    if (available.bottom() >= screen.bottom()) return {};
    // QRect's edges are inclusive: bottoms 1079 and 1039 give a strip from 1040 to 1080.
    return {screen.left(), available.bottom() + 1, screen.right() + 1, screen.bottom() + 1};
}

}  // namespace zidolom
