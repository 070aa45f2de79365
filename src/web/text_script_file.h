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
    explicit TextScriptFile(std::shared_ptr<const std::string> text) : text_(std::move(text)) {}

    std::size_t read(char* buffer, std::size_t size) override {
        if (stopped_) return 0;
        const std::size_t count = std::min(size, text_->size() - read_);
        std::memcpy(buffer, text_->data() + read_, count);
        read_ += count;
        return count;
    }
    void stop() override { stopped_ = true; }
    bool mayWait() const override { return false; }

  private:
    std::shared_ptr<const std::string> text_;
    std::size_t read_ = 0;
    bool stopped_ = false;
};

}  // namespace zidolom
