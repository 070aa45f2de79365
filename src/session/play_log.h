#pragma once

#include <string>
#include <vector>

#include "engine/ports.h"
#include "records/record_ports.h"
#include "script/happenings.h"

namespace zidolom {

// Passes cues, name prompts and messages on to where they are played and
// shown, and keeps them for the next state line while keeping is on.
class PlayLog : public CuePlayer, public NamePrompt, public MessageBox {
  public:
    PlayLog(CuePlayer& cues, NamePrompt& prompt, MessageBox& messages, bool keeping);

    void PlayCue(Cue cue) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void MsgBox(const std::string& text, const std::string& title) override;

    // How many name prompts and message boxes the game has opened in all,
    // kept or not, and whether the last one was the name prompt; the last
    // one's title and text (a prompt's text is what it asks).
    struct Boxes {
        long long opened = 0;
        bool lastWasPrompt = false;
        std::string title;
        std::string text;
    };
    const Boxes& boxes() const { return boxes_; }

    // What was kept since the last call.
    script::Happenings take();
    // What take would give now, left in place.
    const script::Happenings& kept() const { return kept_; }

    // What the log holds, to go on from later: hundreds of cues may wait for
    // the next state line, so their short names are kept as one text.
    struct Snapshot {
        std::string cues;
        int prompts = 0;
        std::vector<script::Happenings::Message> messages;
        Boxes boxes;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

  private:
    CuePlayer& cues_;
    NamePrompt& prompt_;
    MessageBox& messages_;
    bool keeping_;
    script::Happenings kept_;
    Boxes boxes_;
};

}  // namespace zidolom
