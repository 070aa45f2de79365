#pragma once

#include <string>
#include <vector>

namespace zidolom::script {

// What the game showed or played that a state line reports once: the cue
// files played, the name prompts shown and the messages shown.
struct Happenings {
    struct Message {
        std::string title;
        std::string text;
    };

    std::vector<std::string> cues;
    int prompts = 0;
    std::vector<Message> messages;
};

}  // namespace zidolom::script
