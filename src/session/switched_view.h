#pragma once

#include "engine/ports.h"

namespace zidolom {

// Passes what changed on to the window, but for a jump through a replay: the
// window hears nothing on the way and, at its end, that all of it changed.
class SwitchedView : public View {
  public:
    explicit SwitchedView(View& window) : window_(window) {}

    void playfieldChanged(const Rect& area) override {
        if (!hushed_) window_.playfieldChanged(area);
    }
    void controlsChanged() override {
        if (!hushed_) window_.controlsChanged();
    }
    void hush() { hushed_ = true; }
    // The jump has ended: the whole field, and every control, are shown anew.
    void wholeChanged(const Rect& field) {
        hushed_ = false;
        window_.playfieldChanged(field);
        window_.controlsChanged();
    }

  private:
    View& window_;
    bool hushed_ = false;
};

}  // namespace zidolom
