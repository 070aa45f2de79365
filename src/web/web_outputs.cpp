#include "web/web_outputs.h"

#include <utility>

#include "web/rects.h"

namespace zidolom {

void WebView::playfieldChanged(const Rect& area) {
    if (area.width <= 0 || area.height <= 0) return;
    if (changed_.size() < kMostAreas) {
        changed_.push_back(area);
        return;
    }
    Rect all = area;
    for (const Rect& one : changed_) all = united(all, one);
    changed_.assign(1, all);
}

std::vector<Rect> WebView::takeChanged() {
    return std::exchange(changed_, {});
}

bool WebView::takeControlsChanged() {
    return std::exchange(controlsChanged_, false);
}

void WebCues::PlayCue(Cue cue) {
    if (waiting_.size() == kMostWaiting) waiting_.pop_front();
    waiting_.push_back(cue);
}

std::optional<Cue> WebCues::take() {
    if (waiting_.empty()) return std::nullopt;
    const Cue cue = waiting_.front();
    waiting_.pop_front();
    return cue;
}

}  // namespace zidolom
