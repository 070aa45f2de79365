#include "engine/playfield.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zidolom {

Playfield::Playfield(View& view) : view_(view) {}

void Playfield::setSprites(Sprite ball, Sprite paddle) {
    ballSprite_ = std::move(ball);
    paddleSprite_ = std::move(paddle);
}

void Playfield::setDrawingArea(int width, int height) {
    // A negative size would turn huge in the cast to size_t below.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stamps_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), kNoStamp);
    view_.playfieldChanged({0, 0, width_, height_});
}

void Playfield::createSlots(int blockWidth, int blockHeight) {
    BrickSlot& first = slots_[0];
    first.width = blockWidth;
    first.height = blockHeight;
    // Slot 0 is the pattern: the others copy all its fields and start hidden.
    for (int slot = 1; slot < kSlots; ++slot) {
        slots_[static_cast<size_t>(slot)] = first;
        slots_[static_cast<size_t>(slot)].visible = false;
    }
}

void Playfield::MoveBall(int32_t x, int32_t y) {
    const int size = ballSprite_.width;
    // Black goes down before the sprite because the two squares can overlap: a ball of 6 going
    // from 100 to 102 shares columns 102 to 105.
    stampBlack(ball_.left, ball_.top, size, size);
    ball_ = {x, y};
    stampSprite(ballSprite_, x, y);
}

namespace {

// The part of a paddle's old place that its stamp at (x, y) leaves
// uncovered: a strip beside it when it moved along its row by less than its
// width, else the whole old place.
Rect uncoveredTrail(const Rect& old, int x, int y) {
    const int step = x - old.left;
    if (y != old.top || std::abs(step) >= old.width) return old;
    return step > 0 ? Rect{old.left, old.top, step, old.height}
                    : Rect{x + old.width, old.top, -step, old.height};
}

}  // namespace

void Playfield::MovePaddle(int32_t x, int32_t y) {
    const Rect left{paddle_.left, paddle_.top, paddleSprite_.width, paddleSprite_.height};
    if (x == paddle_.left && y == paddle_.top) {
        fill(left, kBlack);
        return stampSprite(paddleSprite_, x, y);
    }
    // As a black stamp, then the element's move (its old place repainted),
    // then the new stamp: the view is told of each as ever, but of the old
    // place only the trail the new stamp leaves uncovered is written.
    tellChanged(left);
    paddle_ = {x, y};
    write(clipped(uncoveredTrail(left, x, y)), kNoStamp);
    tellChanged(left);
    repaintPaddle();
    stampSprite(paddleSprite_, x, y);
}

void Playfield::EraseBall(int32_t x, int32_t y) {
    stampBlack(x, y, ballSprite_.width, ballSprite_.width);
}

void Playfield::movePaddleElement(int left, int top) {
    if (left == paddle_.left && top == paddle_.top) return;
    const Rect leftArea{paddle_.left, paddle_.top, paddleSprite_.width, paddleSprite_.height};
    paddle_ = {left, top};
    repaint(leftArea);
    repaintPaddle();
}

void Playfield::repaintPaddle() {
    view_.playfieldChanged(
        clipped({paddle_.left, paddle_.top, paddleSprite_.width, paddleSprite_.height}));
}

void Playfield::moveBrick(int slot, int left, int top) {
    BrickSlot& brick = slots_[static_cast<size_t>(slot)];
    if (brick.left == left && brick.top == top) return;
    // A visible brick needs both cells repainted, the one it leaves and the one it enters.
    if (brick.visible) repaintCell(brick);
    brick.left = left;
    brick.top = top;
    if (brick.visible) repaintCell(brick);
}

void Playfield::showBrick(int slot, bool visible) {
    BrickSlot& brick = slots_[static_cast<size_t>(slot)];
    if (brick.visible == visible) return;
    brick.visible = visible;
    repaintCell(brick);
}

void Playfield::setBrickPicture(int slot, Picture picture) {
    BrickSlot& brick = slots_[static_cast<size_t>(slot)];
    brick.picture = picture;
    // Unlike repaintCell this keeps the stamps, so whatever was stamped over the brick stays.
    if (brick.visible)
        view_.playfieldChanged(clipped({brick.left, brick.top, brick.width, brick.height}));
}

uint32_t Playfield::stampAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoStamp;
    return stamps_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// The sizes are copied before the rows are written: a stamp written could
// otherwise be one of them, and each row would read them again.
void Playfield::stampSprite(const Sprite& sprite, int x, int y) {
    const Rect area = clipped({x, y, sprite.width, sprite.height});
    if (area.width <= 0 || area.height <= 0) return;
    const auto fieldWidth = static_cast<size_t>(width_);
    const auto spriteWidth = static_cast<size_t>(sprite.width);
    const auto across = static_cast<size_t>(area.width);
    const uint32_t* from = sprite.pixels.data() + static_cast<size_t>(area.top - y) * spriteWidth +
                           static_cast<size_t>(area.left - x);
    uint32_t* to = stamps_.data() + static_cast<size_t>(area.top) * fieldWidth +
                   static_cast<size_t>(area.left);
    for (int row = 0; row < area.height; ++row, from += spriteWidth, to += fieldWidth) {
        std::copy_n(from, across, to);
    }
    view_.playfieldChanged(area);
}

void Playfield::stampBlack(int x, int y, int width, int height) {
    fill({x, y, width, height}, kBlack);
}

// A repaint shows the background and bricks again: the stamps there are lost.
void Playfield::repaint(Rect area) {
    fill(area, kNoStamp);
}

void Playfield::fill(Rect area, uint32_t stamp) {
    area = clipped(area);
    if (area.width <= 0 || area.height <= 0) return;
    write(area, stamp);
    view_.playfieldChanged(area);
}

void Playfield::tellChanged(Rect area) {
    area = clipped(area);
    if (area.width > 0 && area.height > 0) view_.playfieldChanged(area);
}

void Playfield::repaintCell(const BrickSlot& slot) {
    repaint({slot.left, slot.top, slot.width, slot.height});
}

}  // namespace zidolom
