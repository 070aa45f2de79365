#pragma once

#include <string>

#include "engine/ports.h"
#include "records/record_ports.h"

namespace zidolom {

// Where a game without a screen or speakers shows and plays: nowhere. What it
// played and showed reaches its state lines through the play log, so nothing
// is kept here, however long the game.
class HeadlessOutputs : public View, public CuePlayer, public MessageBox {
  public:
    void playfieldChanged(const Rect&) override {}
    void controlsChanged() override {}
    void PlayCue(Cue) override {}
    void MsgBox(const std::string&, const std::string&) override {}
};

}  // namespace zidolom
