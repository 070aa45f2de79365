#include "session/scripted_prompt.h"

#include <utility>

#include "script/script_error.h"

namespace zidolom {

std::string ScriptedPrompt::InputBox(const std::string&, const std::string&, const std::string&) {
    // Reading the flag clears it, so it throws once, and the answers waiting stay queued.
    if (std::exchange(leaveOpen_, false)) throw PromptLeftOpen{};
    if (answers_.empty()) return {};
    std::string next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

void ScriptedPrompt::answer(const std::string& typed) {
    if (answers_.size() >= kMostWaiting) {
        throw script::ScriptError(
            "more than " + std::to_string(kMostWaiting) +
            " answers waiting: a game asks for a name once between two ticks");
    }
    answers_.push_back(typed);
}

}  // namespace zidolom
