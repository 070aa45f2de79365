#include "session/replay.h"

#include <algorithm>
#include <utility>

#include "script/script_error.h"
#include "session/game_events.h"

namespace zidolom {

Replay::Replay(std::unique_ptr<ScriptStream> script) : Replay(std::move(script), 0, {}) {}

Replay::Replay(std::unique_ptr<ScriptStream> script, int linesBefore, BoxWatch boxes)
    : script_(std::move(script), linesBefore), boxes_(boxes) {}

void Replay::tick(GameClock clock, ScriptRunner& runner) {
    int& waiting = waiting_[static_cast<size_t>(clock)];
    // With the limit at 2, a third unspent tick is lost, so a late script is not followed by a
    // burst of catching up.
    waiting = std::min(waiting + 1, kMostWaiting);
    advance(runner);
}

void Replay::playTo(long long ms, ScriptRunner& runner) {
    target_ = ms;
    // advance returns true only at its line limit, so the loop carries on past that limit but
    // stops when no line is ready or the replay ended.
    while (runner.playTime() < ms && advance(runner)) {
    }
    target_.reset();
}

bool Replay::advance(ScriptRunner& runner) {
    for (int played = 0; played < kMostLinesAtOnce; ++played) {
        if (!fetch()) return false;
        try {
            if (!play(runner)) return false;
        } catch (const script::StateDiffers& differs) {
            differed_ = true;
            fail(script::atLine(next_->number, differs.what()));
            return false;
        } catch (const script::ScriptError& error) {
            fail(script::atLine(next_->number, error.what()));
            return false;
        }
    }
    return true;
}

bool Replay::play(ScriptRunner& runner) {
    const auto* tick = std::get_if<script::Tick>(&next_->command);
    if (tick == nullptr) {
        runner.run(next_->command);
        boxes_.note(next_->command, runner.boxesOpened());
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
    if (target_) {
        if (runner.playTime() >= *target_) return false;
    } else {
        int& waiting = waiting_[static_cast<size_t>(tick->clock)];
        if (waiting == 0) return false;
        --waiting;
    }
    --ticksLeft_;
    runner.tick(tick->clock);
    boxes_.note(next_->command, runner.boxesOpened());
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
