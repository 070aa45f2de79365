// A scripted game's runner taken as a value and set back from one, so a
// replay goes on from any moment kept.
#include "session/script_runner.h"

namespace zidolom {

RunnerSnapshot ScriptRunner::snapshot() const {
    const ScriptedPorts& ports = scripted();
    return {game().snapshot(),
            ports.random.snapshot(),
            ports.prompt,
            ports.store,
            rules_,
            log_.snapshot(),
            pieces_,
            lastState_,
            playTime_,
            answerAfter_,
            asking_};
}

void ScriptRunner::restore(const RunnerSnapshot& snapshot) {
    ScriptedPorts& ports = scripted();
    loadAhead();
    game_->restore(snapshot.game);
    ports.random.restore(snapshot.random);
    ports.prompt = snapshot.prompt;
    ports.store = snapshot.store;
    rules_ = snapshot.rules;
    log_.restore(snapshot.log);
    pieces_ = snapshot.pieces;
    lastState_ = snapshot.lastState;
    playTime_ = snapshot.playTime;
    answerAfter_ = snapshot.answerAfter;
    asking_ = snapshot.asking;
}

}  // namespace zidolom
