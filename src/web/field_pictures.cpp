#include "web/field_pictures.h"

#include <cstring>

namespace zidolom {

namespace {

// Pictures larger than the largest the game ships are no such file.
constexpr uint32_t kLargestSide = 1024;

class Bytes {
  public:
    Bytes(const uint8_t* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}

    bool word(uint32_t& value) {
        if (end_ - at_ < 4) return false;
        value = static_cast<uint32_t>(at_[0]) | static_cast<uint32_t>(at_[1]) << 8 |
                static_cast<uint32_t>(at_[2]) << 16 | static_cast<uint32_t>(at_[3]) << 24;
        at_ += 4;
        return true;
    }

    bool sprite(Sprite& sprite) {
        uint32_t width = 0;
        uint32_t height = 0;
        if (!word(width) || !word(height) || width == 0 || height == 0 || width > kLargestSide ||
            height > kLargestSide) {
            return false;
        }
        sprite = {static_cast<int>(width), static_cast<int>(height), {}};
        sprite.pixels.resize(static_cast<std::size_t>(width) * height);
        for (uint32_t& pixel : sprite.pixels) {
            if (!word(pixel)) return false;
        }
        return true;
    }

    bool atEnd() const { return at_ == end_; }

  private:
    const uint8_t* at_;
    const uint8_t* end_;
};

}  // namespace

Pictures FieldPictures::engine() const {
    return {ball, paddle, cells[0].width, cells[0].height};
}

std::optional<FieldPictures> readFieldPictures(const uint8_t* bytes, std::size_t size) {
    if (size < 4 || std::memcmp(bytes, "ZPIC", 4) != 0) return std::nullopt;
    Bytes in(bytes + 4, size - 4);
    FieldPictures pictures;
    if (!in.sprite(pictures.ball) || !in.sprite(pictures.paddle)) return std::nullopt;
    for (Sprite& cell : pictures.cells) {
        if (!in.sprite(cell)) return std::nullopt;
    }
    if (!in.atEnd()) return std::nullopt;
    return pictures;
}

}  // namespace zidolom
