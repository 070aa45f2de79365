#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "session/play_mode.h"
#include "system/script_stream.h"

namespace zidolom {

// A script held in memory, read as the game reads a script file. A writer
// that pauses can be played: after the text it waits, as a pipe whose writer
// is still at work, until more comes, the writer ends, or stop is called.
// Without a writer it is read as a file on disk is, and read again from any
// place unless told it cannot be.
class TextScriptFile : public ScriptFile {
  public:
    explicit TextScriptFile(std::string text, bool writerStays = false, bool readsAgain = true)
        : text_(std::move(text)),
          writerStays_(writerStays),
          piped_(writerStays),
          readsAgain_(readsAgain && !writerStays) {}

    std::size_t read(char* buffer, std::size_t size) override {
        std::unique_lock lock(mutex_);
        stirred_.wait(lock, [&] { return stopped_ || read_ < text_.size() || !writerStays_; });
        if (stopped_) return 0;
        const std::size_t count = std::min(size, text_.size() - read_);
        std::memcpy(buffer, text_.data() + read_, count);
        read_ += count;
        return count;
    }

    void stop() override {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        stirred_.notify_all();
    }

    bool mayWait() const override { return piped_; }

    // Read again as a file on disk is; a pipe gives its bytes once.
    std::unique_ptr<ScriptFile> readFrom(std::uint64_t offset) const override {
        if (!readsAgain_) return nullptr;
        const std::lock_guard lock(mutex_);
        return std::make_unique<TextScriptFile>(
            text_.substr(std::min<std::size_t>(offset, text_.size())));
    }

    // The writer writes more, and goes when told to.
    void write(const std::string& more, bool writerStays) {
        const std::lock_guard lock(mutex_);
        text_ += more;
        writerStays_ = writerStays;
        stirred_.notify_all();
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable stirred_;
    std::string text_;
    std::size_t read_ = 0;
    bool writerStays_;
    const bool piped_;
    const bool readsAgain_;
    bool stopped_ = false;
};

inline std::unique_ptr<ScriptStream> textScript(std::string text) {
    return std::make_unique<ScriptStream>(std::make_unique<TextScriptFile>(std::move(text)));
}

// A script held in memory, read as a pipe whose writer wrote it all and went:
// it is read once.
inline std::unique_ptr<ScriptStream> pipedScript(std::string text) {
    auto file = std::make_unique<TextScriptFile>(std::move(text), true);
    file->write({}, false);
    return std::make_unique<ScriptStream>(std::move(file));
}

// A replay of a script held in memory, answering its state lines on answers;
// it plays through once, never back.
inline ReplayedPlay replayOf(std::string text, std::ostream& answers) {
    ReplayedPlay mode;
    mode.script = std::make_unique<ScriptStream>(
        std::make_unique<TextScriptFile>(std::move(text), false, false));
    mode.answers = &answers;
    return mode;
}

}  // namespace zidolom
