/*
 * Turns real clock ticks into credit that the script's tick lines use up; begin and tick share one
 * loop, which runs on until the credit for the line's clock is gone or the script ends.
 */
#include "script/replay.h"

#include <algorithm>

#include "script/game_events.h"

namespace zidolom {

void Replay::tick(GameClock clock, Game& game, const Carry& carry) {
    int& waiting = waiting_[static_cast<size_t>(clock)];
    waiting = std::min(waiting + 1, kMostWaiting);
    advance(game, carry);
}

void Replay::advance(Game& game, const Carry& carry) {
    while (!ended()) {
        const script::Command& command = lines_[next_].command;
        const auto* tick = std::get_if<script::Tick>(&command);
        if (tick == nullptr) {
            ++next_;
            carry(command);
            continue;
        }
        // -1 means not started, so a count of 0 is passed without spending a real tick.
        if (ticksLeft_ < 0) ticksLeft_ = tick->count;
        if (ticksLeft_ == 0 || !clockRuns(game, tick->clock)) {
            ++next_;
            ticksLeft_ = -1;
            continue;
        }
        int& waiting = waiting_[static_cast<size_t>(tick->clock)];
        if (waiting == 0) return;
        --waiting;
        --ticksLeft_;
        deliverTick(game, tick->clock);
    }
}

}  // namespace zidolom
