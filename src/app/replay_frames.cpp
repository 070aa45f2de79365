#include "app/replay_frames.h"

#include <utility>

#include <QPainter>

#include "app/box_picture.h"
#include "ui/playfield_widget.h"

namespace zidolom {

// The replay answers nothing and starts where its script does; the film's
// maker says which moments it shows. A film that starts late jumps silently,
// from the snapshot before, to a cue's length before its start, and is heard
// from there: the cues still sounding at its start began within that stretch.
ReplayFrames::ReplayFrames(ReplayedPlay play, Heard heard, long long startMs)
    : cues_(*this, std::move(heard)),
      // Never shown, so never closed: nothing ends the program.
      window_(pictures_, [&](MainWindow& window) { return replayIn(window, play); }, {}) {
    if (startMs > kLongestCueMs) session_->playTo(startMs - kLongestCueMs, false);
    window_.adjustSize();
    picture_ = QImage(window_.size(), QImage::Format_RGB32);
    const auto* field = window_.findChild<PlayfieldWidget*>();
    field_ = QRect(field->mapTo(&window_, QPoint(0, 0)), field->size());
    // In place of the window's caption, which no frame shows.
    session_->onReplayEnded([this](bool differed) { differed_ = differed; });
}

std::unique_ptr<GameSession> ReplayFrames::replayIn(MainWindow& window, ReplayedPlay& play) {
    play.answers = nullptr;
    // The film's maker tells the fault itself.
    play.errors = nullptr;
    play.from.reset();
    Stage stage = stage_.stage();
    auto session = std::make_unique<GameSession>(
        Stage{stage.ballClock, stage.paddleClock, cues_, window, std::move(stage.readClock)},
        PlayerPorts{random_, window.prompt(), stage_.outputs, store_}, std::move(play));
    session_ = session.get();
    session->load(pictures_.engine);
    return session;
}

bool ReplayFrames::playTo(long long ms) {
    session_->playTo(ms, true);
    return ended() || playTime() >= ms;
}

// The window is painted as the screen would show it; it is never shown, so
// nothing else paints it meanwhile. Its labels and menus change seldom, the
// playfield nearly every frame: while they show what they showed, only the
// playfield is painted again. A box the recorded player had open shows over
// the window's middle, as the window showed it, until the player's next key:
// on a picture of its own, since the window paints only what it changed
// over what it painted before.
const QImage& ReplayFrames::picture() {
    paintWindow();
    if (session_->recordedBox() == RecordedBox::None) return picture_;
    const PlayLog::Boxes& boxes = session_->recordedBoxes();
    if (boxPainted_ != boxes.opened) {
        box_ = boxPicture(boxes, window_);
        boxPainted_ = boxes.opened;
    }
    withBox_ = picture_.copy();
    QPainter painter(&withBox_);
    painter.drawImage((withBox_.width() - box_.width()) / 2,
                      (withBox_.height() - box_.height()) / 2, box_);
    return withBox_;
}

void ReplayFrames::paintWindow() {
    const Controls& shown = window_.game().controls();
    if (painted_ && shown.lblScore == painted_->lblScore &&
        shown.lblBallsLeft == painted_->lblBallsLeft &&
        shown.mnuLevelMainEnabled == painted_->mnuLevelMainEnabled) {
        window_.render(&picture_, field_.topLeft(), QRegion(field_));
    } else {
        window_.render(&picture_);
        painted_ = shown;
    }
}

}  // namespace zidolom
