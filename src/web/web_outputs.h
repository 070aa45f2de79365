#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/ports.h"

namespace zidolom {

// What the game changed since the page last painted: the playfield's areas
// and whether the labels or menus changed.
class WebView : public View {
  public:
    // A frame rarely holds more than a few areas; beyond this many they are
    // painted as the one area that holds them all.
    static constexpr std::size_t kMostAreas = 32;

    void playfieldChanged(const Rect& area) override;
    void controlsChanged() override { controlsChanged_ = true; }

    // The areas changed since the last call, and forgets them.
    std::vector<Rect> takeChanged();
    // Whether the labels or menus changed since the last call.
    bool takeControlsChanged();

  private:
    std::vector<Rect> changed_;
    bool controlsChanged_ = true;
};

// The cues the game played since the page last asked: the page plays the
// last and cuts off the one before, as the desktop's player does.
class WebCues : public CuePlayer {
  public:
    // More cues than this between two of the page's frames cannot all be heard.
    static constexpr std::size_t kMostWaiting = 16;

    void PlayCue(Cue cue) override;
    std::optional<Cue> take();

  private:
    std::deque<Cue> waiting_;
};

}  // namespace zidolom
