#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "session/box_watch.h"
#include "session/runner_snapshot.h"

namespace zidolom {

// Where a replay's script goes on after a line: the byte just after it, and its number.
struct ScriptPlace {
    std::uint64_t offset = 0;
    int lineNumber = 0;
};

// A whole replay at a moment between two lines of its script: the runner,
// the boxes seen, and where the script goes on.
struct ReplaySnapshot {
    RunnerSnapshot runner;
    BoxWatch boxes;
    ScriptPlace place;

    long long playTime() const { return runner.playTime; }
};

// The snapshots a check keeps as it plays a recording through, spaced by
// play time and bounded in memory: where they would take more, every other
// one goes and the spacing doubles, so a game of any length keeps a few
// hundred, evenly spread.
class ReplaySnapshots {
  public:
    // What they may count before they are thinned, whatever the game's
    // length: with the heap's own share, within 16 MB.
    static constexpr std::size_t kMostBytes = std::size_t{12} << 20;
    static constexpr long long kFirstSpacingMs = 1000;

    explicit ReplaySnapshots(std::size_t mostBytes = kMostBytes) : mostBytes_(mostBytes) {}

    // Whether a snapshot at this moment is to be kept: the first one, and
    // then one a spacing of play after the last.
    bool due(long long playTime) const { return kept_.empty() || playTime >= next_; }
    void keep(ReplaySnapshot snapshot);

    // The last one kept before the moment ms of play, or none.
    const ReplaySnapshot* before(long long ms) const;

    std::size_t count() const { return kept_.size(); }
    std::size_t bytes() const { return bytes_; }
    long long spacingMs() const { return spacing_; }

  private:
    void thin();

    std::size_t mostBytes_;
    std::deque<ReplaySnapshot> kept_;
    std::size_t bytes_ = 0;
    long long spacing_ = kFirstSpacingMs;
    long long next_ = 0;
};

}  // namespace zidolom
