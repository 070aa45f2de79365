#include "session/replay.h"

#include <algorithm>

#include "session/game_events.h"

namespace zidolom {

void Replay::tick(GameClock clock, ScriptRunner& runner) {
    int& waiting = waiting_[static_cast<size_t>(clock)];
    waiting = std::min(waiting + 1, kMostWaiting);
    advance(runner);
}

void Replay::advance(ScriptRunner& runner) {
    while (!ended()) {
        const script::Command& command = lines_[next_].command;
        const auto* tick = std::get_if<script::Tick>(&command);
        if (tick == nullptr) {
            ++next_;
            runner.run(command);
            continue;
        }
        if (ticksLeft_ < 0) ticksLeft_ = tick->count;
        if (ticksLeft_ == 0 || !clockRuns(runner.game(), tick->clock)) {
            ++next_;
            ticksLeft_ = -1;
            continue;
        }
        int& waiting = waiting_[static_cast<size_t>(tick->clock)];
        if (waiting == 0) return;
        --waiting;
        --ticksLeft_;
        runner.tick(tick->clock);
    }
}

}  // namespace zidolom
