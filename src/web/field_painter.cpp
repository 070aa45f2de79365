#include "web/field_painter.h"

#include "web/rects.h"

namespace zidolom {

namespace {

// The drawing area starts inside the one-pixel border.
constexpr int kBorder = 1;
constexpr uint32_t kBlack = 0xFF000000u;

// A premultiplied channel under a source of the given alpha, as Qt blends
// source over destination.
uint32_t underAlpha(uint32_t channel, uint32_t alpha) {
    const uint32_t product = channel * (255 - alpha) + 128;
    return (product + (product >> 8)) >> 8;
}

}  // namespace

FieldPainter::FieldPainter(const Playfield& field, const FieldPictures& pictures)
    : field_(field),
      pictures_(pictures),
      width_(field.width() + 2 * kBorder),
      height_(field.height() + 2 * kBorder),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {}

Rect FieldPainter::paintAll() {
    for (int x = 0; x < width_; ++x) {
        put(x, 0, kBlack);
        put(x, height_ - 1, kBlack);
    }
    for (int y = 0; y < height_; ++y) {
        put(0, y, kBlack);
        put(width_ - 1, y, kBlack);
    }
    paintArea({0, 0, field_.width(), field_.height()});
    paintPaddle();
    return {0, 0, width_, height_};
}

Rect FieldPainter::paint(const std::vector<Rect>& changed) {
    const Rect drawingArea{0, 0, field_.width(), field_.height()};
    Rect painted;
    for (const Rect& area : changed) {
        const Rect inside = intersected(area, drawingArea);
        if (inside.width == 0) continue;
        paintArea(inside);
        painted = united(painted, inside);
    }
    if (painted.width == 0) return {};
    paintPaddle();
    const Sprite& paddle = pictures_.paddle;
    painted = united(painted, intersected({field_.picPaddle().left, field_.picPaddle().top,
                                           paddle.width, paddle.height},
                                          drawingArea));
    return {painted.left + kBorder, painted.top + kBorder, painted.width, painted.height};
}

void FieldPainter::paintArea(const Rect& area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x)
            put(x + kBorder, y + kBorder, kBlack);
    }
    paintBricks(area);
    paintStamps(area);
}

void FieldPainter::paintBricks(const Rect& area) {
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        const BrickSlot& brick = field_.brick(slot);
        if (!brick.visible) continue;
        drawSprite(pictures_.cells[static_cast<std::size_t>(brick.picture)], brick.left, brick.top,
                   area);
    }
}

// The stamp layer is premultiplied ARGB: unstamped pixels are fully transparent.
void FieldPainter::paintStamps(const Rect& area) {
    const uint32_t* stamps = field_.stamps();
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const uint32_t stamp = stamps[static_cast<std::size_t>(y) * field_.width() + x];
            const uint32_t alpha = stamp >> 24;
            if (alpha == 0) continue;
            if (alpha == 255) {
                put(x + kBorder, y + kBorder, stamp);
                continue;
            }
            const uint8_t* under = &pixels_[(static_cast<std::size_t>(y + kBorder) * width_ +
                                             static_cast<std::size_t>(x + kBorder)) *
                                            4];
            const uint32_t red = ((stamp >> 16) & 0xFF) + underAlpha(under[0], alpha);
            const uint32_t green = ((stamp >> 8) & 0xFF) + underAlpha(under[1], alpha);
            const uint32_t blue = (stamp & 0xFF) + underAlpha(under[2], alpha);
            put(x + kBorder, y + kBorder, kBlack | red << 16 | green << 8 | blue);
        }
    }
}

// The paddle shows only inside the drawing area, above everything else.
void FieldPainter::paintPaddle() {
    drawSprite(pictures_.paddle, field_.picPaddle().left, field_.picPaddle().top,
               {0, 0, field_.width(), field_.height()});
}

void FieldPainter::drawSprite(const Sprite& sprite, int left, int top, const Rect& area) {
    const Rect shown = intersected({left, top, sprite.width, sprite.height}, area);
    for (int y = shown.top; y < shown.top + shown.height; ++y) {
        for (int x = shown.left; x < shown.left + shown.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y - top) * sprite.width + (x - left);
            put(x + kBorder, y + kBorder, kBlack | sprite.pixels[at]);
        }
    }
}

void FieldPainter::put(int x, int y, uint32_t argb) {
    uint8_t* pixel = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    pixel[0] = static_cast<uint8_t>(argb >> 16);
    pixel[1] = static_cast<uint8_t>(argb >> 8);
    pixel[2] = static_cast<uint8_t>(argb);
    pixel[3] = 0xFF;
}

}  // namespace zidolom
