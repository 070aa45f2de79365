#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/controls.h"

#include "engine/ports.h"
#include "session/game_session.h"
#include "session/headless_stage.h"
#include "session/memory_store.h"
#include "session/queued_random.h"
#include "ui/main_window.h"

namespace zidolom {

// A recorded game replayed in a game window that is never shown, on clocks
// moved by hand, as fast as its script reads: the window's own painting gives
// its picture at any moment of play, and its cues are heard with the moment
// each was played at.
class ReplayFrames {
  public:
    using Heard = std::function<void(Cue cue, long long atMs)>;

    // The film's first moment is startMs of play.
    ReplayFrames(ReplayedPlay play, Heard heard, long long startMs = 0);

    // Plays the game on to the moment ms, heard but unseen; false where a
    // script from a pipe has not come so far yet, and is to be waited for.
    bool playTo(long long ms);
    // The window's picture of the game as it stands; the picture is this
    // object's own, repainted by the next call.
    const QImage& picture();
    QSize size() const { return picture_.size(); }
    long long playTime() const { return session_->playTime(); }
    bool ended() const { return session_->replayEnded(); }
    // What ended the replay before its script did ("NAME: line N: ..."), or nothing.
    std::string fault() const { return session_->replayFault(); }
    // Whether it ended on a state the recording wrote otherwise than the game reached.
    bool differed() const { return differed_; }

  private:
    // Longer than the longest cue the game plays (0.22 s).
    static constexpr long long kLongestCueMs = 250;

    void paintWindow();
    // The replay's session on the window that paints it, loaded.
    std::unique_ptr<GameSession> replayIn(MainWindow& window, ReplayedPlay& play);

    class HeardCues : public CuePlayer {
      public:
        HeardCues(ReplayFrames& frames, Heard heard) : frames_(frames), heard_(std::move(heard)) {}
        void PlayCue(Cue cue) override { heard_(cue, frames_.playTime()); }

      private:
        ReplayFrames& frames_;
        Heard heard_;
    };

    HeadlessStage stage_;
    HeardCues cues_;
    QueuedRandom random_;
    MemoryStore store_;
    const LoadedPictures pictures_ = loadShippedPictures();
    // Set as the window is made, so before it.
    GameSession* session_ = nullptr;
    MainWindow window_;
    QImage picture_;
    // Where the playfield lies in the window, and the labels and menus as last painted.
    QRect field_;
    std::optional<Controls> painted_;
    // The box last opened, as painted, and which one it was; the window with it.
    QImage box_;
    QImage withBox_;
    long long boxPainted_ = 0;
    bool differed_ = false;
};

}  // namespace zidolom
