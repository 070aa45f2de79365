#pragma once

#include "engine/ports.h"

namespace zidolom {

// A view with no screen: it only counts what would have been repainted, so a
// game of any length costs no more memory than its first tick.
class HeadlessView : public View {
  public:
    void playfieldChanged(const Rect&) override { ++playfieldChanges; }
    void controlsChanged() override { ++controlUpdates; }

    long long playfieldChanges = 0;
    long long controlUpdates = 0;
};

}  // namespace zidolom
