#include "session/replay.h"

#include <algorithm>
#include <utility>

#include "script/script_error.h"
#include "session/game_events.h"

namespace zidolom {

Replay::Replay(std::unique_ptr<std::istream> script)
    : script_(std::move(script)), reader_(*script_) {}

void Replay::tick(GameClock clock, ScriptRunner& runner) {
    int& waiting = waiting_[static_cast<size_t>(clock)];
    waiting = std::min(waiting + 1, kMostWaiting);
    advance(runner);
}

void Replay::advance(ScriptRunner& runner) {
    while (fetch()) {
        const auto* tick = std::get_if<script::Tick>(&*next_);
        if (tick == nullptr) {
            const script::Command command = *std::exchange(next_, std::nullopt);
            runner.run(command);
            continue;
        }
        if (ticksLeft_ < 0) ticksLeft_ = tick->count;
        if (ticksLeft_ == 0 || !clockRuns(runner.game(), tick->clock)) {
            next_.reset();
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

bool Replay::fetch() {
    if (next_) return true;
    if (ended_) return false;
    try {
        std::string text;
        if (!reader_.next(text)) {
            if (script_->bad())
                fail("cannot be read after line " + std::to_string(reader_.lineNumber()));
            ended_ = true;
            return false;
        }
        next_ = script::parse(text);
        check_.check(*next_);
        return true;
    } catch (const ScriptError& error) {
        next_.reset();
        fail(std::string("line ") + std::to_string(reader_.lineNumber()) + ": " + error.what());
        return false;
    }
}

void Replay::fail(const std::string& what) {
    fault_ = what;
    ended_ = true;
}

}  // namespace zidolom
