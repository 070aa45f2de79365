/*
 * Builds one-colour sprites for a square ball and a paddle; blocks get only a width and height.
 */
#include "session/solid_pictures.h"

namespace zidolom {

namespace {

Sprite solid(int width, int height, uint32_t colour) {
    // Both sides are widened before multiplying, so the product cannot overflow int.
    return {
        width, height,
        std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), colour)};
}

}  // namespace

Pictures solidPictures(const PictureSizes& sizes) {
    return {solid(sizes.ball, sizes.ball, 0xFF00FFFFu),
            solid(sizes.paddleWidth, sizes.paddleHeight, 0xFFC00000u), sizes.blockWidth,
            sizes.blockHeight};
}

}  // namespace zidolom
