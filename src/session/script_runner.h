#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/game.h"
#include "records/high_scores.h"
#include "script/game_script_rules.h"
#include "script/script_command.h"
#include "script/text_pieces.h"
#include "session/headless_outputs.h"
#include "session/memory_store.h"
#include "session/play_log.h"
#include "session/queued_random.h"
#include "session/runner_snapshot.h"
#include "session/scripted_prompt.h"
#include "session/stage.h"

namespace zidolom {

// Carries out the commands a game can produce (load, key, tick, menu, rand,
// answer, answer-cancel, answer-after, store, refuse-save, foreign-save,
// piece, state, settings) on one game, and keeps what the game played and
// showed for the next state line. A scripted game takes
// its draws, answers and records from the script's own lines; a person's game
// from the player's ports.
class ScriptRunner {
  public:
    // The game's pictures for a load line.
    using PicturesFor = std::function<Pictures(const script::Load&)>;

    struct Options {
        // Where state and settings lines are answered; none: they are not.
        std::ostream* answers = nullptr;
        // Whether what happened is kept for state lines; a game nobody asks
        // the state of keeps nothing.
        bool keepLog = true;
        // A replay in the game window, which plays on the game's own pictures.
        bool replay = false;
    };

    // A scripted game when player is empty.
    ScriptRunner(Stage stage, std::optional<PlayerPorts> player, PicturesFor pictures,
                 Options options);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Throws ScriptError for a command the game cannot take now, or that
    // breaks the rules of a game's script (GameScriptRules); StateDiffers
    // where the state a recording wrote is not the game's.
    void run(const script::Command& command);
    // Loads a replay's game with the game's own pictures before its script
    // comes, so the window shows it at once; the script's load line, which
    // the rules of a replay let take no options, then stands for this one.
    void loadAhead();
    // One tick of the clock, only while it runs; returns whether it ticked.
    bool tick(GameClock clock);
    // The script has no more lines: an event still waiting for its prompt's
    // answer runs with the prompt left open.
    void scriptEnded();
    // A tick line that is then played one tick() at a time, as a replay
    // plays it at the pace of the real clocks: the rules apply to it as to
    // any line. Throws ScriptError as run does.
    void startTicks(const script::Tick& ticks) { rules_.check(ticks); }

    bool loaded() const { return game_.has_value(); }
    // Throws ScriptError until the game is loaded.
    Game& game();
    const Game& game() const;
    // The state line of the game as it stands, with what happened since the last one.
    std::string state();
    // The same line, leaving what happened in place for the next state line.
    std::string stateSoFar() const;
    // Milliseconds of play so far: the ticks of the paddle's clock at its period.
    long long playTime() const { return playTime_; }
    const PlayLog::Boxes& boxesOpened() const { return log_.boxes(); }
    // How many cues, prompts and messages the next state line lists.
    std::size_t happeningsKept() const;

    // A scripted game, loaded, as it stands between two lines. Throws
    // ScriptError on a player's game or before the load.
    RunnerSnapshot snapshot() const;
    // The runner goes on from the snapshot, its game loaded first where it
    // was not; what it shows and plays on stays its own. Throws ScriptError
    // on a player's game.
    void restore(const RunnerSnapshot& snapshot);

    // The record table the script's store lines fill. Throws ScriptError
    // on a player's game, which has none.
    MemoryStore& scriptedStore() { return scripted().store; }
    const MemoryStore& scriptedStore() const { return scripted().store; }

  private:
    // Draws, answers and records as the script's lines set them.
    struct ScriptedPorts {
        QueuedRandom random;
        ScriptedPrompt prompt;
        HeadlessOutputs messages;
        MemoryStore store;
    };

    // Plays a line whose pieces are joined to it.
    void play(const script::Command& whole);
    void carry(const script::Command& command);
    // Throws StateDiffers when the state a recording wrote is not the last one answered.
    void compare(const script::StateDigest& recorded) const;
    void holdAsking(const script::Command& event);
    void runAsking(bool leftOpen);
    void load(const script::Load& load);
    void runTicks(const script::Tick& ticks);
    // One tick of the loaded game's clock, only while it runs; returns whether it ticked.
    bool deliver(GameClock clock);
    void answer(const std::string& line);
    // A scripted game's ports; throws ScriptError on a player's game.
    ScriptedPorts& scripted();
    const ScriptedPorts& scripted() const;

    Stage stage_;
    // Only a scripted game has them: a player's game takes its draws,
    // answers and records from the player alone.
    std::unique_ptr<ScriptedPorts> scripted_;
    PlayerPorts player_;
    PicturesFor pictures_;
    Options options_;
    script::GameScriptRules rules_;
    PlayLog log_;
    HighScores records_;
    std::optional<Game> game_;
    script::PieceJoiner pieces_;
    // The last state line answered, as a recording's comment after it is held against.
    script::StateDigest lastState_;
    long long playTime_ = 0;
    // An answer-after line came: the next event is held.
    bool answerAfter_ = false;
    // The event whose prompt is answered by a later line.
    std::optional<script::Command> asking_;
};

}  // namespace zidolom
