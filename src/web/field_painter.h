#pragma once

#include <cstdint>
#include <vector>

#include "engine/playfield.h"
#include "web/field_pictures.h"

namespace zidolom {

// Paints the playfield as the desktop window's playfield paints it, into
// RGBA bytes a canvas takes as they are: a one-pixel black border around
// the drawing area; in each changed area black, the visible bricks and the
// stamp layer over them; then the paddle over everything.
class FieldPainter {
  public:
    FieldPainter(const Playfield& field, const FieldPictures& pictures);

    // The whole playfield, border and all.
    Rect paintAll();
    // The areas of the drawing area that changed; the part of the canvas
    // painted again, in canvas pixels.
    Rect paint(const std::vector<Rect>& changed);

    const uint8_t* pixels() const { return pixels_.data(); }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void paintArea(const Rect& area);
    void paintBricks(const Rect& area);
    void paintStamps(const Rect& area);
    void paintPaddle();
    void put(int x, int y, uint32_t argb);
    // The picture's pixels that fall inside area, placed at left, top.
    void drawSprite(const Sprite& sprite, int left, int top, const Rect& area);

    const Playfield& field_;
    const FieldPictures& pictures_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace zidolom
