#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "session/game_session.h"
#include "session/recorded_ports.h"
#include "session/recorder.h"
#include "session/replay.h"
#include "session/switched_cues.h"
#include "session/switched_view.h"

namespace zidolom {

// A game played as it comes has nothing of its own.
struct GameSession::Playing {};

struct GameSession::Recording {
    Recording(RecordedPlay play, const PlayerPorts& player)
        : play(std::move(play)),
          recorder(*this->play.recording),
          random(player.random, recorder),
          prompt(player.prompt, recorder),
          store(player.store, recorder),
          messages(player.messages, recorder) {}

    PlayerPorts ports() { return {random, prompt, messages, store}; }

    RecordedPlay play;
    Recorder recorder;
    RecordedRandom random;
    RecordedPrompt prompt;
    // Also notes which levels' records the game has set.
    RecordedStore store;
    RecordedMessageBox messages;
};

struct GameSession::Viewing {
    Viewing(ReplayedPlay play, const Stage& stage)
        : source(play.script->readFrom(0)),
          replay(std::make_unique<Replay>(std::move(play.script))),
          name(std::move(play.name)),
          answers(play.answers),
          errors(play.errors),
          snapshots(std::move(play.snapshots)),
          length(play.length),
          from(play.from),
          cues(stage.cues),
          view(stage.view) {}

    // The script's open file, never read itself: each replay after a jump
    // reads it again from where it goes on. None for a pipe.
    std::unique_ptr<ScriptStream> source;
    std::unique_ptr<Replay> replay;
    std::string name;
    std::ostream* answers;
    std::ostream* errors;
    std::shared_ptr<const ReplaySnapshots> snapshots;
    std::optional<long long> length;
    std::optional<long long> from;
    // The viewer's own sound switch, and the window hushed during a jump.
    SwitchedCues cues;
    SwitchedView view;
    ReplayPace pace;
    std::function<void(bool differed)> ended;
    bool toldEnded = false;
    bool toldFault = false;
};

// Made in place: a recording's and a replay's workings point into themselves.
struct GameSession::Mode {
    // What the play mode works with: nothing of its own for a game played as
    // it comes, the recorder for a recorded one, the replay and its viewer's
    // pace for a replay.
    std::variant<Playing, Recording, Viewing> workings;
};

}  // namespace zidolom
