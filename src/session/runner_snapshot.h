#pragma once

#include <cstddef>
#include <optional>

#include "engine/game_snapshot.h"
#include "script/game_script_rules.h"
#include "script/script_command.h"
#include "script/state_digest.h"
#include "script/text_pieces.h"
#include "session/memory_store.h"
#include "session/play_log.h"
#include "session/queued_random.h"
#include "session/scripted_prompt.h"

namespace zidolom {

// Everything a scripted game's runner is at a moment between two lines, as a
// plain value: the game, the draws, answers and records the script has
// given it, the rules' place, what happened since the last state line, and
// an event still waiting for its prompt's answer.
struct RunnerSnapshot {
    GameSnapshot game;
    QueuedRandom::Snapshot random;
    ScriptedPrompt prompt;
    MemoryStore store;
    script::GameScriptRules rules;
    PlayLog::Snapshot log;
    script::PieceJoiner pieces;
    script::StateDigest lastState;
    long long playTime = 0;
    bool answerAfter = false;
    std::optional<script::Command> asking;

    // About what it takes in memory: its stamp runs and what happened since the last state.
    std::size_t bytes() const;
};

}  // namespace zidolom
