/*
 * Converts real clock ticks into script ticks, keeping the balance in quarters so that slow speeds
 * lose no fraction. Ticks lent to the other clock are taken from its balance.
 */
#include "session/replay_pace.h"

#include <algorithm>
#include <cstddef>

namespace zidolom {

void ReplayPace::faster() {
    if (!toEnd_) speed_ = std::min(speed_ + 1, kFastest);
}

void ReplayPace::slower() {
    if (!toEnd_) speed_ = std::max(speed_ - 1, kSlowest);
}

void ReplayPace::pauseOrResume() {
    if (!toEnd_) paused_ = !paused_;
}

void ReplayPace::playToEnd() {
    toEnd_ = true;
    paused_ = false;
}

ReplayPace::Share ReplayPace::realTick(GameClock clock, bool otherRuns) {
    const size_t mine = clock == GameClock::Ball ? 0 : 1;
    int& other = owed_[1 - mine];
    // A standing clock owes nothing: its ticks start afresh when it runs again.
    if (!otherRuns) other = 0;
    if (toEnd_) return {kEndSlice, otherRuns ? kEndSlice - 1 : 0};
    if (paused_) return {};
    owed_[mine] += quarters();
    // At speed 2 a tick adds 16 quarters and gives 4 ticks. With the other clock at 0, 3 are lent,
    // leaving it at -12, so its own next tick gives 1.
    const int ticks = std::max(owed_[mine], 0) / 4;
    owed_[mine] -= 4 * ticks;
    if (!otherRuns || ticks < 2) return {ticks, 0};
    const int room = std::max(other + 4 * kMostLent, 0) / 4;
    const int lent = std::min(ticks - 1, room);
    other -= 4 * lent;
    return {ticks, lent};
}

void ReplayPace::startAgain() {
    toEnd_ = false;
    owed_ = {};
}

}  // namespace zidolom
