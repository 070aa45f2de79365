#include <algorithm>

#include "engine/game_snapshot.h"
#include "engine/playfield.h"

namespace zidolom {

namespace {

void putNumber(std::vector<uint8_t>& bytes, std::size_t number) {
    for (; number >= 0x80; number >>= 7) bytes.push_back(static_cast<uint8_t>(number | 0x80));
    bytes.push_back(static_cast<uint8_t>(number));
}

std::size_t takeNumber(const std::vector<uint8_t>& bytes, std::size_t& at) {
    std::size_t number = 0;
    for (int shift = 0; at < bytes.size(); shift += 7) {
        const uint8_t byte = bytes[at++];
        number |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    return number;
}

std::size_t paletteIndex(std::vector<uint32_t>& palette, uint32_t stamp) {
    const auto found = std::find(palette.begin(), palette.end(), stamp);
    if (found != palette.end()) return static_cast<std::size_t>(found - palette.begin());
    palette.push_back(stamp);
    return palette.size() - 1;
}

StampRuns runsOf(const std::vector<uint32_t>& stamps) {
    StampRuns runs;
    for (auto at = stamps.begin(); at != stamps.end();) {
        const auto end = std::find_if(at, stamps.end(), [&](uint32_t s) { return s != *at; });
        putNumber(runs.runs, static_cast<std::size_t>(end - at));
        putNumber(runs.runs, paletteIndex(runs.palette, *at));
        at = end;
    }
    runs.palette.shrink_to_fit();
    runs.runs.shrink_to_fit();
    return runs;
}

}  // namespace

PlayfieldSnapshot Playfield::snapshot() const {
    return {width_, height_, slots_, ball_, paddle_, runsOf(stamps_)};
}

void Playfield::restore(const PlayfieldSnapshot& snapshot) {
    width_ = snapshot.width;
    height_ = snapshot.height;
    slots_ = snapshot.bricks;
    ball_ = snapshot.ball;
    paddle_ = snapshot.paddle;
    const std::size_t area = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    stamps_.clear();
    stamps_.reserve(area);
    const StampRuns& runs = snapshot.stamps;
    for (std::size_t at = 0; at < runs.runs.size() && stamps_.size() < area;) {
        const std::size_t length = std::min(takeNumber(runs.runs, at), area - stamps_.size());
        const std::size_t index = takeNumber(runs.runs, at);
        stamps_.insert(stamps_.end(), length,
                       index < runs.palette.size() ? runs.palette[index] : kNoStamp);
    }
    stamps_.resize(area, kNoStamp);
    view_.playfieldChanged({0, 0, width_, height_});
}

}  // namespace zidolom
