#include "session/replay.h"

#include <algorithm>
#include <utility>

#include "script/script_error.h"
#include "session/game_events.h"

namespace zidolom {

Replay::Replay(std::unique_ptr<ScriptStream> script) : script_(std::move(script)) {}

void Replay::tick(GameClock clock, ScriptRunner& runner) {
    int& waiting = waiting_[static_cast<size_t>(clock)];
    waiting = std::min(waiting + 1, kMostWaiting);
    advance(runner);
}

void Replay::advance(ScriptRunner& runner) {
    for (int played = 0; played < kMostLinesAtOnce && fetch(); ++played) {
        try {
            if (!play(runner)) return;
        } catch (const StateDiffers& differs) {
            differed_ = true;
            return fail(atLine(next_->number, differs.what()));
        } catch (const ScriptError& error) {
            return fail(atLine(next_->number, error.what()));
        }
    }
}

bool Replay::play(ScriptRunner& runner) {
    const auto* tick = std::get_if<script::Tick>(&next_->command);
    if (tick == nullptr) {
        runner.run(next_->command);
        next_.reset();
        return true;
    }
    if (ticksLeft_ < 0) {
        runner.startTicks(*tick);
        ticksLeft_ = tick->count;
    }
    if (ticksLeft_ == 0 || !clockRuns(runner.game(), tick->clock)) {
        next_.reset();
        ticksLeft_ = -1;
        return true;
    }
    int& waiting = waiting_[static_cast<size_t>(tick->clock)];
    if (waiting == 0) return false;
    --waiting;
    --ticksLeft_;
    runner.tick(tick->clock);
    return true;
}

bool Replay::fetch() {
    if (next_) return true;
    if (ended_) return false;
    ScriptReadAhead::Taken taken = script_.take();
    if (taken.line) {
        next_ = std::move(taken.line);
        return true;
    }
    if (!taken.fault.empty()) fail(taken.fault);
    ended_ = taken.ended;
    return false;
}

void Replay::fail(const std::string& what) {
    next_.reset();
    fault_ = what;
    ended_ = true;
}

}  // namespace zidolom
