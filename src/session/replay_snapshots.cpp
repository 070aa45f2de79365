#include "session/replay_snapshots.h"

#include <algorithm>
#include <utility>

namespace zidolom {

void ReplaySnapshots::keep(ReplaySnapshot snapshot) {
    next_ = snapshot.playTime() + spacing_;
    bytes_ += snapshot.runner.bytes();
    kept_.push_back(std::move(snapshot));
    while (bytes_ > mostBytes_ && kept_.size() > 1) thin();
}

// The first one stays, so a jump anywhere after it finds one.
void ReplaySnapshots::thin() {
    std::deque<ReplaySnapshot> kept;
    bytes_ = 0;
    for (std::size_t i = 0; i < kept_.size(); i += 2) {
        bytes_ += kept_[i].runner.bytes();
        kept.push_back(std::move(kept_[i]));
    }
    kept_ = std::move(kept);
    spacing_ *= 2;
    next_ = kept_.back().playTime() + spacing_;
}

const ReplaySnapshot* ReplaySnapshots::before(long long ms) const {
    const auto after =
        std::partition_point(kept_.begin(), kept_.end(),
                             [ms](const ReplaySnapshot& kept) { return kept.playTime() < ms; });
    return after == kept_.begin() ? nullptr : &*std::prev(after);
}

}  // namespace zidolom
