#include "ui/brick_cell.h"

namespace zidolom {

QImage brickCell(const QImage& look, const QSize& cell) {
    return look.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zidolom
