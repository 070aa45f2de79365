/*
 * Decodes the embedded pictures into premultiplied images for painting and plain 32-bit pixel
 * arrays for the engine.
 */
#include "platform/pictures.h"

#include "engine/picture_sizes.h"

namespace zidolom {

namespace {

// The brick cell is the design size; pictures are stretched into it.
constexpr PictureSizes kShipped;

QImage resourceImage(const char* name) {
    // A name missing from the resources gives a null image, which later becomes a 0 by 0 sprite.
    return QImage(QStringLiteral(":/pictures/") + QLatin1String(name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An opaque image as the engine's pixel sprite.
Sprite spriteFromImage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Sprite sprite{argb.width(), argb.height(), {}};
    sprite.pixels.reserve(static_cast<size_t>(argb.width()) * static_cast<size_t>(argb.height()));
    // Rows are appended top to bottom, so pixel (x, y) lands at y * width + x: in a sprite 3 wide,
    // (1, 2) is index 7.
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        sprite.pixels.insert(sprite.pixels.end(), row, row + argb.width());
    }
    return sprite;
}

}  // namespace

LoadedPictures loadShippedPictures() {
    LoadedPictures pictures;
    pictures.paddle = resourceImage("paddle.png");
    // Reads pictures.paddle, so the paddle must be loaded first; the block size comes from
    // kShipped, not from brick.png.
    pictures.engine = {spriteFromImage(resourceImage("ball.png")), spriteFromImage(pictures.paddle),
                       kShipped.blockWidth, kShipped.blockHeight};
    pictures.bricks = {resourceImage("brick.png"), resourceImage("look0.png"),
                       resourceImage("look1.png"), resourceImage("look2.png")};
    return pictures;
}

}  // namespace zidolom
