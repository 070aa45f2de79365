#include <algorithm>

#include "engine/game_snapshot.h"
#include "engine/playfield.h"

namespace zidolom {

namespace {

std::vector<StampRun> runsOf(const std::vector<uint32_t>& stamps) {
    std::vector<StampRun> runs;
    for (auto at = stamps.begin(); at != stamps.end();) {
        const auto end = std::find_if(at, stamps.end(), [&](uint32_t s) { return s != *at; });
        runs.push_back({static_cast<uint32_t>(end - at), *at});
        at = end;
    }
    runs.shrink_to_fit();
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
    stamps_.clear();
    stamps_.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (const StampRun& run : snapshot.stamps)
        stamps_.insert(stamps_.end(), run.length, run.stamp);
    stamps_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_), kNoStamp);
    view_.playfieldChanged({0, 0, width_, height_});
}

}  // namespace zidolom
