/*
 * Stores the gaps between ticks and sorts a copy for percentiles.
 */
#include "tick_intervals.h"

#include <algorithm>
#include <cmath>

void TickIntervals::tick(bool followsOn) {
    const qint64 now = clock_.nsecsElapsed();
    if (last_ >= 0 && followsOn) intervals_.push_back(static_cast<double>(now - last_) / 1e6);
    last_ = now;
}

double TickIntervals::percentile(double share) const {
    if (intervals_.empty()) return 0;
    std::vector<double> sorted = intervals_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: half of 5 intervals gives 2.5, so the third; the clamp makes share 0 the
    // smallest.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}
