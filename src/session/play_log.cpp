#include "session/play_log.h"

#include <utility>

#include "script/cue_names.h"

namespace zidolom {

PlayLog::PlayLog(CuePlayer& cues, NamePrompt& prompt, MessageBox& messages, bool keeping)
    : cues_(cues), prompt_(prompt), messages_(messages), keeping_(keeping) {}

void PlayLog::PlayCue(Cue cue) {
    if (keeping_) kept_.cues.push_back(cueName(cue));
    cues_.PlayCue(cue);
}

std::string PlayLog::InputBox(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) {
    if (keeping_) ++kept_.prompts;
    boxes_ = {boxes_.opened + 1, true, title, prompt};
    return prompt_.InputBox(prompt, title, defaultText);
}

void PlayLog::MsgBox(const std::string& text, const std::string& title) {
    if (keeping_) kept_.messages.push_back({title, text});
    boxes_ = {boxes_.opened + 1, false, title, text};
    messages_.MsgBox(text, title);
}

Happenings PlayLog::take() {
    return std::exchange(kept_, Happenings{});
}

}  // namespace zidolom
