#pragma once

#include "engine/game.h"
#include "engine/picture_sizes.h"

namespace zidolom {

// Solid pictures of the shipped sizes unless told otherwise: a headless game
// needs sprites of the right sizes, not their looks.
Pictures solidPictures(const PictureSizes& sizes = {});

}  // namespace zidolom
