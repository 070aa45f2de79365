#include "session/scripted_prompt.h"

#include <utility>

namespace zidolom {

std::string ScriptedPrompt::InputBox(const std::string&, const std::string&, const std::string&) {
    ++shownCount_;
    if (std::exchange(leaveOpen_, false)) throw PromptLeftOpen{};
    if (answers_.empty()) return {};
    std::string next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

}  // namespace zidolom
