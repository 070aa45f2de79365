#pragma once

#include <QImage>
#include <QPixmap>
#include <array>

#include "engine/game.h"

namespace zidolom {

// The game's pictures as the window needs them: sprites for the engine, and
// the brick looks and paddle for painting.
struct LoadedPictures {
    Pictures engine;
    // Brick picture, then looks 0, 1 and 2, in the order of Picture.
    std::array<QImage, 4> bricks;
    QImage paddle;
};

// Pictures of the shipped sizes, from the embedded resources.
LoadedPictures loadShippedPictures();

}  // namespace zidolom
