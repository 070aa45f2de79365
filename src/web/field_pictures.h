#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/game.h"

namespace zidolom {

// The pictures the playfield is painted from, exactly as the desktop window
// paints them: the paddle, and each brick look already stretched into the
// cell. The desktop build writes them (web-pictures), the page reads them:
// "ZPIC", then the ball, the paddle and the four cells, each as its width
// and height and its 0xAARRGGBB pixels, all 32-bit little-endian.
struct FieldPictures {
    Sprite ball;
    Sprite paddle;
    std::array<Sprite, 4> cells;

    // The game's own pictures: the sprites and the cell's size.
    Pictures engine() const;
};

// The pictures a file holds, or none where it is not such a file.
std::optional<FieldPictures> readFieldPictures(const uint8_t* bytes, std::size_t size);

}  // namespace zidolom
