#pragma once

#include <QImage>
#include <QSize>

namespace zidolom {

// A brick look stretched smoothly into the brick cell, as the playfield
// paints it; the page in a browser paints the same pixels.
QImage brickCell(const QImage& look, const QSize& cell);

}  // namespace zidolom
