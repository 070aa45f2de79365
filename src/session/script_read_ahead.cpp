#include "session/script_read_ahead.h"

#include <utility>

#include "script/script_error.h"

namespace zidolom {

ScriptReadAhead::ScriptReadAhead(std::unique_ptr<ScriptStream> script, int linesBefore)
    : script_(std::move(script)), reader_(*script_, linesBefore) {
    if (script_->mayWait()) reading_ = std::thread([this] { read(); });
}

ScriptReadAhead::~ScriptReadAhead() {
    if (!reading_.joinable()) return;
    {
        // Set under the lock, so that put cannot test the flag, miss the notification and then
        // sleep for good.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    roomMade_.notify_all();
    script_->stop();
    reading_.join();
}

ScriptReadAhead::Taken ScriptReadAhead::take() {
    if (!reading_.joinable()) return readHere();
    const std::lock_guard lock(mutex_);
    // Lines queued before the end or a fault are handed out first; an empty queue with finished_
    // still false only means that nothing is read yet.
    if (lines_.empty()) return {std::nullopt, finished_, fault_};
    Taken taken{std::move(lines_.front()), false, {}};
    lines_.pop_front();
    roomMade_.notify_all();
    return taken;
}

void ScriptReadAhead::read() {
    try {
        while (std::optional<script::ScriptLine> line = reader_.next()) {
            if (!put(std::move(*line))) return;
        }
    } catch (const script::ScriptError& error) {
        return finish(error.what());
    }
    finish(endFault());
}

ScriptReadAhead::Taken ScriptReadAhead::readHere() {
    if (!finished_) {
        try {
            if (std::optional<script::ScriptLine> line = reader_.next())
                return {std::move(line), false, {}};
            finish(endFault());
        } catch (const script::ScriptError& error) {
            finish(error.what());
        }
    }
    return {std::nullopt, true, fault_};
}

std::string ScriptReadAhead::endFault() const {
    if (!script_->bad()) return {};
    return "cannot be read after line " + std::to_string(reader_.lineNumber()) + ": " +
           script_->readError();
}

bool ScriptReadAhead::put(script::ScriptLine line) {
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
