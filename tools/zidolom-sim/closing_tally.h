#pragma once

#include <cstdint>

namespace zidolom {

// The closing show from a start, counted: bounce moves down and up, the
// drift they add, and the final fall's moves and end. zidolom-sim's close
// line answers it.
struct ClosingTally {
    int64_t down = 0;
    int64_t up = 0;
    int64_t drift = 0;
    int64_t finalMoves = 0;
    int64_t finalTop = 0;
};

ClosingTally TallyClosingPath(int32_t lngFloor, int64_t top);

}  // namespace zidolom
