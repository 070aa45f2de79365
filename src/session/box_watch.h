#pragma once

#include "script/command_kinds.h"
#include "session/play_log.h"
#include "session/recorded_box.h"

namespace zidolom {

// Which box the recorded player had open, followed line by line. A recording
// keeps no moment at which a box closed, so it stays open until the
// player's next key or menu command.
struct BoxWatch {
    RecordedBox open = RecordedBox::None;
    long long seen = 0;

    // The line played, and the boxes the game has opened in all since.
    void note(const script::Command& played, const PlayLog::Boxes& boxes) {
        if (script::is(played, script::kPlayersOwn)) open = RecordedBox::None;
        if (boxes.opened == seen) return;
        seen = boxes.opened;
        open = boxes.lastWasPrompt ? RecordedBox::NamePrompt : RecordedBox::Message;
    }
};

}  // namespace zidolom
