#include "session/script_read_ahead.h"

#include <utility>

#include "script/script_error.h"

namespace zidolom {

ScriptReadAhead::ScriptReadAhead(std::unique_ptr<ScriptStream> script)
    : script_(std::move(script)), reading_([this] { read(); }) {}

ScriptReadAhead::~ScriptReadAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    roomMade_.notify_all();
    script_->stop();
    reading_.join();
}

ScriptReadAhead::Taken ScriptReadAhead::take() {
    const std::lock_guard lock(mutex_);
    if (lines_.empty()) return {std::nullopt, finished_, fault_};
    Taken taken{std::move(lines_.front()), false, {}};
    lines_.pop_front();
    roomMade_.notify_all();
    return taken;
}

void ScriptReadAhead::read() {
    ScriptReader reader(*script_);
    try {
        while (std::optional<ScriptLine> line = reader.next()) {
            if (!put(std::move(*line))) return;
        }
    } catch (const ScriptError& error) {
        return finish(error.what());
    }
    if (!script_->bad()) return finish({});
    finish("cannot be read after line " + std::to_string(reader.lineNumber()) + ": " +
           script_->readError());
}

bool ScriptReadAhead::put(ScriptLine line) {
    std::unique_lock lock(mutex_);
    roomMade_.wait(lock, [this] { return stopping_ || lines_.size() < kMostAhead; });
    if (stopping_) return false;
    lines_.push_back(std::move(line));
    return true;
}

void ScriptReadAhead::finish(std::string fault) {
    const std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
    finished_ = true;
}

}  // namespace zidolom
