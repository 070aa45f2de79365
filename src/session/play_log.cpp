#include "session/play_log.h"

#include <utility>

namespace zidolom {

PlayLog::PlayLog(CuePlayer& cues, NamePrompt& prompt, MessageBox& messages, bool keeping)
    : cues_(cues), prompt_(prompt), messages_(messages), keeping_(keeping) {}

// A state line names a cue by its file alone, wherever the cue files lie.
void PlayLog::PlayCue(const std::string& path) {
    if (keeping_) kept_.cues.push_back(path.substr(path.find_last_of('/') + 1));
    cues_.PlayCue(path);
}

std::string PlayLog::InputBox(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) {
    if (keeping_) ++kept_.prompts;
    return prompt_.InputBox(prompt, title, defaultText);
}

void PlayLog::MsgBox(const std::string& text, const std::string& title) {
    if (keeping_) kept_.messages.push_back({title, text});
    messages_.MsgBox(text, title);
}

Happenings PlayLog::take() {
    return std::exchange(kept_, Happenings{});
}

}  // namespace zidolom
