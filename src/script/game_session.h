#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "fakes/memory_store.h"
#include "fakes/queued_random.h"
#include "fakes/recorded_messages.h"
#include "fakes/scripted_prompt.h"
#include "records/high_scores.h"
#include "script/line_sink.h"
#include "script/play_log.h"
#include "script/recorder.h"
#include "script/replay.h"
#include "script/state_json.h"

namespace zidolom {

// The window's own ports, as the game uses them in play.
struct WindowPorts {
    Clock& ballClock;
    Clock& paddleClock;
    CuePlayer& cues;
    Random& random;
    SettingsStore& store;
    NamePrompt& prompt;
    MessageBox& messages;
    View& view;
    std::string cueDirectory;
    // How a state line reads the window's clocks.
    std::function<ClockReading(GameClock)> readClock;
};

// How a run plays: live, recorded into a script, or replayed from one.
struct PlayMode {
    // Where the recording goes, when the game is recorded.
    std::unique_ptr<LineSink> recording;
    // The recording's heading comment.
    std::string heading;
    // The script to replay, when the game is replayed.
    std::optional<std::vector<ScriptLine>> replay;
    // Where a replay answers its state and settings lines.
    std::ostream* answers = nullptr;
};

// The game at the window's edge: everything the window hands the game goes
// through here. In play it goes straight in; when recording it is also
// written to the recording; when replaying, the script's events go in on the
// clocks' ticks and the window's own keys and game-changing menus stay out.
// A replay plays on the script's own record table and never touches the
// user's records.
class GameSession {
  public:
    GameSession(WindowPorts ports, PlayMode mode);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void load(Pictures pictures);
    void tick(GameClock clock);
    void key(const script::Key& key);
    void menu(const script::Menu& menu);
    // The window is asked to close: a recording ends here with the game's state.
    void closing();

    // The state line of the game as it stands, with what happened since the last one.
    std::string state();

    bool replaying() const { return replaying_; }
    bool replayEnded() const { return replay_ && replay_->ended(); }
    // Told once, when a replay has played its last command.
    void onReplayEnded(std::function<void()> told) { replayEnded_ = std::move(told); }

    Game& game() { return game_; }
    const Game& game() const { return game_; }

  private:
    // Draws, answers and the record store as a script sets them.
    struct ScriptedPorts {
        MemoryStore store;
        ScriptedPrompt prompt;
        RecordedMessages messages;
        QueuedRandom random;
    };

    Random& gameRandom();
    NamePrompt& gamePrompt();
    MessageBox& gameMessages();
    SettingsStore& gameStore();
    void carry(const script::Command& command);
    void answer(const std::string& line);
    void tellIfReplayEnded();

    WindowPorts ports_;
    PlayMode mode_;
    bool replaying_;
    ScriptedPorts scripted_;
    std::optional<Recorder> recorder_;
    std::optional<RecordedRandom> recordedRandom_;
    std::optional<RecordedPrompt> recordedPrompt_;
    PlayLog log_;
    HighScores records_;
    // A replay's record listing for the Rekord menu, shown in a real message box.
    HighScores listing_;
    Game game_;
    std::optional<Replay> replay_;
    std::function<void()> replayEnded_;
    bool toldEnded_ = false;
};

}  // namespace zidolom
