#include "zidolom-sim/closing_tally.h"

#include <optional>

#include "engine/closing_path.h"

namespace zidolom {

ClosingTally TallyClosingPath(int32_t lngFloor, int64_t top) {
    ClosingTally tally;
    tally.finalTop = top;
    ClosingPath path(lngFloor, top, 0);
    while (const std::optional<ClosingMove> move = path.next()) {
        if (!move->processEvents) {
            ++tally.finalMoves;
        } else if (move->top > tally.finalTop) {
            ++tally.down;
        } else {
            // A move that leaves top unchanged is counted here too.
            ++tally.up;
        }
        tally.drift = move->left;
        tally.finalTop = move->top;
    }
    return tally;
}

}  // namespace zidolom
