#pragma once

#include <vector>

#include "engine/ports.h"

namespace zidolom {

// Keeps the playfield regions reported changed and counts control updates.
class CountingView : public View {
  public:
    void playfieldChanged(const Rect& area) override { changed.push_back(area); }
    void controlsChanged() override { ++controlUpdates; }

    std::vector<Rect> changed;
    int controlUpdates = 0;
};

}  // namespace zidolom
