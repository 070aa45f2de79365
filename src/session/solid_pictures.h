#pragma once

#include "engine/game.h"

namespace zidolom {

// Solid pictures of the shipped sizes unless told otherwise: a headless game
// needs sprites of the right sizes, not their looks.
Pictures solidPictures(int ballSize = 6, int blockWidth = 31, int blockHeight = 23,
                       int paddleWidth = 34, int paddleHeight = 6);

}  // namespace zidolom
