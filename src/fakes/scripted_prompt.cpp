/*
 * Answers a name prompt from a queue after noting the texts it was shown.
 */
#include "fakes/scripted_prompt.h"

#include <utility>

namespace zidolom {

std::string ScriptedPrompt::InputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    ++shownCount_;
    lastPrompt_ = prompt;
    lastTitle_ = title;
    lastDefault_ = defaultText;
    // Runs before the queue is looked at, so an answer queued by the observer can still serve this
    // prompt.
    if (observer_) {
        observer_();
    }
    if (answers_.empty()) {
        return {};
    }
    std::string next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

}  // namespace zidolom
