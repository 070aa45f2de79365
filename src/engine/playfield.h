#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ports.h"

namespace zidolom {

struct PlayfieldSnapshot;

// An opaque picture as 0xAARRGGBB pixels, row by row.
struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// What a brick slot shows: the brick picture it got at loading, or a look.
enum class Picture : uint8_t { Brick, Look0, Look1, Look2 };

struct BrickSlot {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    Picture picture = Picture::Brick;
};

// A sprite element's top-left corner in drawing-area pixels.
struct Element {
    int left = 0;
    int top = 0;
};

// The playfield's drawing area: brick slots, the ball and paddle elements and
// the stamp layer, the pixels the sprite moves leave behind until the area
// under them is repainted.
class Playfield {
  public:
    static constexpr int kSlots = 282;
    static constexpr int16_t NO_BLOCK = 281;
    static constexpr uint32_t kNoStamp = 0;
    static constexpr uint32_t kBlack = 0xFF000000u;

    explicit Playfield(View& view);

    void setSprites(Sprite ball, Sprite paddle);
    void setDrawingArea(int width, int height);
    // Slots 1 to 281 become hidden copies of slot 0, which has the given size.
    void createSlots(int blockWidth, int blockHeight);

    void MoveBall(int32_t x, int32_t y);
    void MovePaddle(int32_t x, int32_t y);
    void EraseBall(int32_t x, int32_t y);

    // Moves the visible paddle element; the area it leaves is repainted.
    void movePaddleElement(int left, int top);
    // Moves the hidden ball element alone; nothing is drawn.
    void placeBallElement(int left, int top) { ball_ = {left, top}; }
    // The paddle element draws itself again over the playfield.
    void repaintPaddle();

    void moveBrick(int slot, int left, int top);
    void showBrick(int slot, bool visible);
    void setBrickPicture(int slot, Picture picture);

    const Element& picBall() const { return ball_; }
    const Element& picPaddle() const { return paddle_; }
    const BrickSlot& brick(int slot) const { return slots_[static_cast<size_t>(slot)]; }

    int width() const { return width_; }
    int height() const { return height_; }
    // kNoStamp where nothing is stamped, else an opaque pixel.
    uint32_t stampAt(int x, int y) const;
    const uint32_t* stamps() const { return stamps_.data(); }

    PlayfieldSnapshot snapshot() const;
    // Keeps its sprites; the whole area is repainted.
    void restore(const PlayfieldSnapshot& snapshot);

  private:
    // Every stamp and repaint asks it: defined here to be folded into them.
    Rect clipped(Rect area) const {
        const int left = std::clamp(area.left, 0, width_);
        const int top = std::clamp(area.top, 0, height_);
        const int right = std::clamp(area.left + area.width, left, width_);
        const int bottom = std::clamp(area.top + area.height, top, height_);
        return {left, top, right - left, bottom - top};
    }
    void stampSprite(const Sprite& sprite, int x, int y);
    void stampBlack(int x, int y, int width, int height);
    void repaint(Rect area);
    void fill(Rect area, uint32_t stamp);
    // Writes the stamp over an area within the field, telling nobody; with
    // every stamp of the ball's tick, defined here to be folded into it.
    void write(Rect area, uint32_t stamp) {
        // The sizes are copied before the rows are written: a stamp written
        // could otherwise be one of them, and each row would read them again.
        const auto fieldWidth = static_cast<size_t>(width_);
        const auto across = static_cast<size_t>(std::max(area.width, 0));
        uint32_t* to = stamps_.data() + static_cast<size_t>(area.top) * fieldWidth +
                       static_cast<size_t>(area.left);
        for (int row = 0; row < area.height; ++row, to += fieldWidth) {
            std::fill_n(to, across, stamp);
        }
    }
    // Tells the view of a change to the area, within the field, without writing it.
    void tellChanged(Rect area);
    void repaintCell(const BrickSlot& slot);

    View& view_;
    Sprite ballSprite_;
    Sprite paddleSprite_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> stamps_;
    std::array<BrickSlot, kSlots> slots_{};
    Element ball_{16, 8};
    Element paddle_{0, 0};
};

}  // namespace zidolom
