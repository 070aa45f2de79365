#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "session/play_mode.h"
#include "session/recorded_box.h"
#include "session/replay_pace.h"
#include "session/script_runner.h"

namespace zidolom {

// The game at the window's edge: everything the window hands the game goes
// through here, one runner carries it out. In play it goes straight in; when
// recording it is also written to the recording; when replaying, the script's
// events go in on the clocks' ticks and the window's own keys and
// game-changing menus stay out. A replay plays on the script's own record
// table and never touches the user's records.
class GameSession {
  public:
    GameSession(Stage stage, PlayerPorts player, PlayMode mode);
    ~GameSession();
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

    // The state line of the game as it stands, with what happened since the last one.
    std::string state() { return runner_->state(); }
    // The same line, leaving what happened in place for the next one.
    std::string stateSoFar() const { return runner_->stateSoFar(); }

    bool replaying() const;
    // The pace the viewer picks for a replay: it says how many of the
    // script's ticks each real tick plays, and once the replay has ended, how
    // it plays after a jump back. None in a game played or recorded.
    ReplayPace* replayPace();
    bool replayEnded() const;
    // What ended the replay before its script did, as it is told: "NAME:
    // line N: ...; the replay ends here"; empty until such an end.
    std::string replayFault() const;
    // Where a replay stands: the milliseconds of play so far, the whole
    // game's where it is known, and the box the recorded player had open.
    long long playTime() const { return runner_->playTime(); }
    std::optional<long long> replayLength() const;
    RecordedBox recordedBox() const;
    // The last box the replayed game opened, with its title and text.
    const PlayLog::Boxes& recordedBoxes() const { return runner_->boxesOpened(); }
    // Plays a replay to the moment ms of play, as fast as it reads, from the
    // last snapshot before it that its check kept where that saves playing
    // (back, or, silent, ahead of where it stands), else on, or back from its
    // start: silent unless heard, showing no box on the way. False, changing
    // nothing, for a jump back in a script that cannot be read again.
    bool playTo(long long ms, bool heard);
    // Told once, when a replay has played its last command, with whether it
    // ended on a state the recording wrote otherwise than the game reached;
    // at once where it has already ended.
    void onReplayEnded(std::function<void(bool differed)> told);
    // Whether the sound menu shows its check: the game's own sound flag, or
    // in a replay whether the viewer lets the replay be heard.
    bool soundChecked() const;

    const Game& game() const { return runner_->game(); }

    // The cues, prompts and messages a recording's state line lists at most,
    // but for those of one event.
    static constexpr std::size_t kHappeningsAStateHolds = 512;

  private:
    // What the session works with in each play mode (Mode::workings).
    struct Playing;
    struct Recording;
    struct Viewing;
    struct Mode;

    static std::unique_ptr<Mode> modeFor(PlayMode mode, const PlayerPorts& player,
                                         const Stage& stage);
    Viewing* viewing();
    const Viewing* viewing() const;
    Recording* recording();
    std::optional<PlayerPorts> gamePlayer();
    Stage gameStage(Stage stage);
    std::unique_ptr<ScriptRunner> makeRunner();
    ScriptRunner::Options runnerOptions() const;
    // A key, tick or menu command of the player's own game.
    void play(const script::Command& command);
    // A recorded event; once the outermost one ends, the records it set are told.
    template <typename Handle>
    void record(Recording& recording, const script::Command& event, Handle handle);
    void tellRecordsSet(Recording& recording);
    void tellRecordSet(Recording& recording, int level);
    void writeStateWhenLong(Recording& recording);
    void loadReplay(Viewing& replay);
    void replayMenu(Viewing& replay, const script::Menu& menu);
    void replayTick(Viewing& replay, GameClock clock);
    bool jumpStart(Viewing& replay, long long ms, bool heard);
    // From the script's start where there is no snapshot.
    bool startReplayAgain(Viewing& replay, const ReplaySnapshot* from);
    void tellIfReplayEnded(Viewing& replay);
    void tellFault(Viewing& replay);

    PlayerPorts player_;
    std::unique_ptr<Mode> mode_;
    Pictures pictures_;
    Stage stage_;
    std::unique_ptr<ScriptRunner> runner_;
    bool closed_ = false;
    // Recorded events under way: a tick while the name prompt is open is inside another.
    int openEvents_ = 0;
};

}  // namespace zidolom
