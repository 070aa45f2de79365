#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "records/record_ports.h"

namespace zidolom {

// A name prompt that gives queued answers; with the queue empty it is cancelled.
class ScriptedPrompt : public NamePrompt {
  public:
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

    void answer(const std::string& typed) { answers_.push_back(typed); }
    // Cancel, like closing the box, answers an empty text.
    void cancel() { answers_.push_back(std::string{}); }
    // Runs while the prompt is open, before it answers.
    void onShow(std::function<void()> observer) { observer_ = std::move(observer); }

    int shownCount() const { return shownCount_; }
    const std::string& lastPrompt() const { return lastPrompt_; }
    const std::string& lastTitle() const { return lastTitle_; }
    const std::string& lastDefault() const { return lastDefault_; }

  private:
    std::deque<std::string> answers_;
    std::function<void()> observer_;
    int shownCount_ = 0;
    std::string lastPrompt_;
    std::string lastTitle_;
    std::string lastDefault_;
};

}  // namespace zidolom
