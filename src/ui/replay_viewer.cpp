#include "ui/replay_viewer.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>
#include <utility>

#include "session/game_session.h"
#include "ui/game_texts.h"
#include "ui/replay_caption.h"
#include "ui/replay_keys.h"

namespace zidolom {

namespace {

// How often a replay's caption catches up with its place.
constexpr int kPlaceShownEveryMs = 200;

}  // namespace

// A replay's caption says where it is, and at its end how it ended. From
// the end nothing is left to play at once: a jump back plays at the pace the
// viewer picks.
ReplayViewer::ReplayViewer(QMainWindow& window, GameSession& session)
    : window_(window), session_(session) {
    session_.onReplayEnded([this](bool differed) {
        session_.replayPace()->startAgain();
        window_.setWindowTitle(QString::fromUtf8(differed ? texts::kReplayDifferedCaption
                                                          : texts::kReplayEndedCaption));
    });
    jumpTimer_ = new QTimer(this);
    jumpTimer_->setSingleShot(true);
    connect(jumpTimer_, &QTimer::timeout, this, [this] { makeAskedJump(); });
    auto* placeShown = new QTimer(this);
    connect(placeShown, &QTimer::timeout, this, [this] { showPlace(); });
    placeShown->start(kPlaceShownEveryMs);
    showPlace();
}

// The pace and jump keys belong to the viewer: they never reach the replayed
// game. Once the replay is over, the jumps back and the pace for what plays
// after them still work; nothing is left to play forward or at once.
bool ReplayViewer::key(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress && !event.isAutoRepeat()) {
        noWayBackShown_ = false;
        noWayOnShown_ = false;
    }
    if (isReplayJumpKey(event.key())) {
        askJump(event);
        return true;
    }
    ReplayPace* pace = session_.replayPace();
    if (event.key() == Qt::Key_End && session_.replayEnded()) return true;
    if (!applyReplayKey(*pace, event.type(), event.key(), event.isAutoRepeat())) return false;
    showPlace();
    return true;
}

// A jump takes a while in a long game, and a held key's repeats come
// meanwhile: however many come before the jump is made, it is made once, from
// the place then shown, to where the last key asked. Letting go of the key
// drops a jump that only its repeats asked for.
void ReplayViewer::askJump(const QKeyEvent& event) {
    const bool repeat = event.isAutoRepeat();
    if (event.type() == QEvent::KeyRelease) {
        if (!repeat && jumpAsked_ && jumpAsked_->key == event.key() && jumpAsked_->byRepeat)
            jumpAsked_.reset();
        return;
    }
    if (!replayJumpTarget(event.type(), event.key(), repeat, 0)) return;
    jumpAsked_ = AskedJump{event.key(), repeat && (!jumpAsked_ || jumpAsked_->byRepeat)};
    if (!jumpTimer_->isActive()) jumpTimer_->start(0);
}

void ReplayViewer::makeAskedJump() {
    const std::optional<AskedJump> asked = std::exchange(jumpAsked_, std::nullopt);
    if (!asked) return;
    const long long from = session_.playTime();
    const long long target = *replayJumpTarget(QEvent::KeyPress, asked->key, false, from);
    // At the end nothing is left ahead to go to.
    if (target > from && session_.replayEnded()) return;
    jumpTo(target);
}

// A pipe's replay cannot go back, nor forward beyond what has come through
// it: the first such jump says so in the caption.
void ReplayViewer::jumpTo(long long ms) {
    const bool back = ms < session_.playTime();
    const bool moved = session_.playTo(ms, false);
    if (back && !moved && !toldNoWayBack_) {
        toldNoWayBack_ = true;
        noWayBackShown_ = true;
    }
    const bool fellShort =
        !back && !session_.replayLength() && !session_.replayEnded() && session_.playTime() < ms;
    if (fellShort && !toldNoWayOn_) {
        toldNoWayOn_ = true;
        noWayOnShown_ = true;
    }
    showPlace();
}

// Once the replay is over, the caption says how it ended.
void ReplayViewer::showPlace() {
    const ReplayPace* pace = session_.replayPace();
    if (pace == nullptr || session_.replayEnded()) return;
    const QString caption =
        replayCaption({session_.playTime(), session_.replayLength(), pace->speed(), pace->paused(),
                       session_.recordedBox(), noWayBackShown_, noWayOnShown_});
    if (window_.windowTitle() != caption) window_.setWindowTitle(caption);
}

}  // namespace zidolom
