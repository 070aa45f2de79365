#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "system/script_file.h"

namespace zidolom {

// A recording the page opened, held in memory and read as a file on disk is:
// all of it at hand, so it is read on the game's own thread.
class TextScriptFile : public ScriptFile {
  public:
    explicit TextScriptFile(std::shared_ptr<const std::string> text, std::size_t from = 0)
        : text_(std::move(text)), read_(std::min(from, text_->size())) {}

    std::size_t read(char* buffer, std::size_t size) override {
        if (stopped_) return 0;
        const std::size_t count = std::min(size, text_->size() - read_);
        std::memcpy(buffer, text_->data() + read_, count);
        read_ += count;
        return count;
    }
    void stop() override { stopped_ = true; }
    bool mayWait() const override { return false; }
    // A jump back reads the same text again, from where it asks.
    std::unique_ptr<ScriptFile> readFrom(std::uint64_t offset) const override {
        return std::make_unique<TextScriptFile>(text_, static_cast<std::size_t>(offset));
    }

  private:
    std::shared_ptr<const std::string> text_;
    std::size_t read_;
    bool stopped_ = false;
};

}  // namespace zidolom
