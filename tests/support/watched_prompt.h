#pragma once

#include <functional>
#include <string>
#include <utility>

#include "session/scripted_prompt.h"

namespace zidolom {

// A scripted name prompt that a test can look into: how often it was shown,
// what it was last asked with, and something to run while it is open, before
// it answers.
class WatchedPrompt : public ScriptedPrompt {
  public:
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        ++shownCount_;
        lastPrompt_ = prompt;
        lastTitle_ = title;
        lastDefault_ = defaultText;
        if (observer_) observer_();
        return ScriptedPrompt::InputBox(prompt, title, defaultText);
    }

    void onShow(std::function<void()> observer) { observer_ = std::move(observer); }

    int shownCount() const { return shownCount_; }
    const std::string& lastPrompt() const { return lastPrompt_; }
    const std::string& lastTitle() const { return lastTitle_; }
    const std::string& lastDefault() const { return lastDefault_; }

  private:
    std::function<void()> observer_;
    std::string lastPrompt_;
    std::string lastTitle_;
    std::string lastDefault_;
    int shownCount_ = 0;
};

}  // namespace zidolom
