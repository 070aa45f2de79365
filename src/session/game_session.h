#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "records/high_scores.h"
#include "session/line_sink.h"
#include "session/recorder.h"
#include "session/replay.h"
#include "session/replay_pace.h"
#include "session/saved_records.h"
#include "session/script_runner.h"
#include "session/switched_cues.h"

namespace zidolom {

// A level's record that a game of a recorded run set, told once that game
// has ended (its name prompt answered) and all of it is in the recording.
struct RecordSet {
    int level = 0;
    // The record's score and name as the store holds them now.
    std::string score;
    std::string name;
    // The state line's answer at that moment, as a replay of the recording
    // so far gives it.
    std::string stateJson;
};

// How a run plays: live, recorded into a script, or replayed from one.
struct PlayMode {
    // Where the recording goes, when the game is recorded.
    std::unique_ptr<LineSink> recording;
    // The recording's heading comment.
    std::string heading;
    // The script to replay, read as it plays, when the game is replayed.
    std::unique_ptr<ScriptStream> replay;
    // The replayed script's name, as a message about its lines names it.
    std::string replayName;
    // Where a replay answers its state and settings lines.
    std::ostream* answers = nullptr;
    // Where a bad line that ends a replay is told.
    std::ostream* errors = nullptr;
    // Told when a recorded game sets a level's record.
    std::function<void(const RecordSet&)> recordSet;
};

// The game at the window's edge: everything the window hands the game goes
// through here, one runner carries it out. In play it goes straight in; when
// recording it is also written to the recording; when replaying, the script's
// events go in on the clocks' ticks and the window's own keys and
// game-changing menus stay out. A replay plays on the script's own record
// table and never touches the user's records.
class GameSession {
  public:
    GameSession(Stage stage, PlayerPorts player, PlayMode mode);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void load(Pictures pictures);
    void tick(GameClock clock);
    void key(const script::Key& key);
    void menu(const script::Menu& menu);
    // The keys went elsewhere (a menu or box took them, or the focus left):
    // a held direction is let go, as if its key had been released.
    void releaseHeldKeys();
    // The window is asked to close: a recording ends here with the game's
    // state, and the clocks stop for good. Only the first call counts.
    void closing();
    // The clocks stop for good, so nothing of the game runs any more.
    void releaseClocks();
    // The closing show found the taskbar it lands on.
    void taskbarFound(const TaskbarRect& rctTaskbar);

    // The state line of the game as it stands, with what happened since the last one.
    std::string state() { return runner_.state(); }

    bool replaying() const { return replaying_; }
    bool replayEnded() const { return replay_ && replay_->ended(); }
    // The pace the viewer picks for a replay: it says how many of the
    // script's ticks each real tick plays.
    ReplayPace& replayPace() { return pace_; }
    const ReplayPace& replayPace() const { return pace_; }
    // Told once, when a replay has played its last command.
    void onReplayEnded(std::function<void()> told) { replayEnded_ = std::move(told); }
    // Whether the sound menu shows its check: the game's own sound flag, or
    // in a replay whether the viewer lets the replay be heard.
    bool soundChecked() const;

    const Game& game() const { return runner_.game(); }

  private:
    std::optional<PlayerPorts> gamePlayer();
    Stage gameStage(Stage stage);
    // A key, tick or menu command of the player's own game.
    void play(const script::Command& command);
    // A recorded event; once the outermost one ends, the records it set are told.
    template <typename Handle>
    void record(const script::Command& event, Handle handle) {
        ++openEvents_;
        recorder_->record(event, handle);
        if (--openEvents_ == 0) tellRecordsSet();
    }
    void tellRecordsSet();
    void tellRecordSet(int level);
    void replayMenu(const script::Menu& menu);
    void replayTick(GameClock clock);
    void tellIfReplayEnded();
    void tellFault(const std::string& fault);

    PlayerPorts player_;
    PlayMode mode_;
    bool replaying_;
    std::optional<Recorder> recorder_;
    std::optional<RecordedRandom> recordedRandom_;
    std::optional<RecordedPrompt> recordedPrompt_;
    std::optional<RecordedStore> recordedStore_;
    std::optional<SavedRecords> savedRecords_;
    std::optional<RecordedMessageBox> recordedMessages_;
    SwitchedCues viewerCues_;
    Pictures pictures_;
    ScriptRunner runner_;
    // A replay's record listing for the Rekord menu, shown in a real message box.
    HighScores listing_;
    std::optional<Replay> replay_;
    ReplayPace pace_;
    std::function<void()> replayEnded_;
    bool toldEnded_ = false;
    bool closed_ = false;
    // Recorded events under way: a tick while the name prompt is open is inside another.
    int openEvents_ = 0;
};

}  // namespace zidolom
