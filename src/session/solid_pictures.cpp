#include "session/solid_pictures.h"

namespace zidolom {

namespace {

Sprite solid(int width, int height, uint32_t colour) {
    return {
        width, height,
        std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), colour)};
}

}  // namespace

Pictures solidPictures(int ballSize, int blockWidth, int blockHeight, int paddleWidth,
                       int paddleHeight) {
    return {solid(ballSize, ballSize, 0xFF00FFFFu), solid(paddleWidth, paddleHeight, 0xFFC00000u),
            blockWidth, blockHeight};
}

}  // namespace zidolom
