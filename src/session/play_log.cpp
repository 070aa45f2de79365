#include "session/play_log.h"

#include <utility>

#include "script/cue_names.h"

namespace zidolom {

PlayLog::PlayLog(CuePlayer& cues, NamePrompt& prompt, MessageBox& messages, bool keeping)
    : cues_(cues), prompt_(prompt), messages_(messages), keeping_(keeping) {}

void PlayLog::PlayCue(Cue cue) {
    if (keeping_) kept_.cues.push_back(script::cueName(cue));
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

script::Happenings PlayLog::take() {
    return std::exchange(kept_, script::Happenings{});
}

// A cue's name is a file's, which holds no line break.
PlayLog::Snapshot PlayLog::snapshot() const {
    Snapshot snapshot{{}, kept_.prompts, kept_.messages, boxes_};
    for (const std::string& cue : kept_.cues) snapshot.cues += cue + '\n';
    snapshot.cues.shrink_to_fit();
    return snapshot;
}

void PlayLog::restore(const Snapshot& snapshot) {
    kept_ = {{}, snapshot.prompts, snapshot.messages};
    for (std::size_t at = 0, end = 0; at < snapshot.cues.size(); at = end + 1) {
        end = snapshot.cues.find('\n', at);
        kept_.cues.push_back(snapshot.cues.substr(at, end - at));
    }
    boxes_ = snapshot.boxes;
}

}  // namespace zidolom
