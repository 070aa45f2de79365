#include "ui/replay_caption.h"

#include <string>

#include "session/play_time.h"
#include "session/replay_pace.h"
#include "ui/game_texts.h"

namespace zidolom {

namespace {

const char* boxText(RecordedBox box) {
    switch (box) {
        case RecordedBox::NamePrompt:
            return texts::kReplayAtNamePrompt;
        case RecordedBox::Message:
            return texts::kReplayAtMessage;
        case RecordedBox::None:
            break;
    }
    return "";
}

}  // namespace

QString replayCaption(const ReplayPlace& place) {
    std::string caption = std::string(texts::kReplayCaption) + " " + playClock(place.playTime);
    if (place.length) caption += " / " + playClock(*place.length);
    if (place.paused) caption += texts::kReplayPaused;
    caption += texts::kReplaySpeeds[place.speed - ReplayPace::kSlowest];
    caption += boxText(place.box);
    if (place.cannotGoBack) caption += texts::kReplayCannotGoBack;
    if (place.cannotGoOn) caption += texts::kReplayCannotGoOn;
    return QString::fromStdString(caption);
}

}  // namespace zidolom
