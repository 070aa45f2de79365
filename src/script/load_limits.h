#pragma once

namespace zidolom::script {

// The picture sizes `load` takes, in pixels. Every layout the simulator can
// play lies within what these give.
inline constexpr int kMaxBallSize = 40;
inline constexpr int kMaxPictureSide = 1000;

}  // namespace zidolom::script
