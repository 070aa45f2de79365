// What a session does only for a replay: its ticks at the viewer's pace, its
// jumps, its end, and what it tells the window of where it stands.
#include <utility>

#include "engine/field_size.h"
#include "records/high_scores.h"
#include "session/game_events.h"
#include "session/session_modes.h"
#include "system/told_line.h"

namespace zidolom {

// The window shows the replay's game at once, whatever its script holds.
void GameSession::loadReplay(Viewing& replay) {
    runner_->loadAhead();
    replay.replay->begin(*runner_);
    if (replay.from) playTo(*replay.from, false);
    tellIfReplayEnded(replay);
}

// The pace says what a real tick is worth; the script's ticks keep their order.
void GameSession::replayTick(Viewing& viewing, GameClock clock) {
    const GameClock other = clock == GameClock::Ball ? GameClock::Paddle : GameClock::Ball;
    const ReplayPace::Share share = viewing.pace.realTick(clock, clockRuns(game(), other));
    Replay& replay = *viewing.replay;
    for (int i = 0; i < share.ticks && !replay.ended(); ++i) {
        if (i > 0 && i <= share.lent) replay.tick(other, *runner_);
        replay.tick(clock, *runner_);
    }
    tellIfReplayEnded(viewing);
}

// While replaying, only what changes nothing of the play goes in: the
// viewer's sound switch, and the record listing of the replay's own table,
// shown in a real message box.
void GameSession::replayMenu(Viewing& replay, const script::Menu& menu) {
    if (menu.item == script::Menu::Sound) replay.cues.flip();
    if (menu.item == script::Menu::HighScore) {
        HighScores(runner_->scriptedStore(), player_.prompt, player_.messages)
            .ShowHighScores(game().state());
    }
}

bool GameSession::replaying() const {
    return viewing() != nullptr;
}

ReplayPace* GameSession::replayPace() {
    Viewing* replay = viewing();
    return replay != nullptr ? &replay->pace : nullptr;
}

bool GameSession::replayEnded() const {
    const Viewing* replay = viewing();
    return replay != nullptr && replay->replay->ended();
}

std::optional<long long> GameSession::replayLength() const {
    const Viewing* replay = viewing();
    return replay != nullptr ? replay->length : std::nullopt;
}

RecordedBox GameSession::recordedBox() const {
    const Viewing* replay = viewing();
    return replay != nullptr ? replay->replay->openBox() : RecordedBox::None;
}

bool GameSession::playTo(long long ms, bool heard) {
    Viewing* replay = viewing();
    if (replay == nullptr) return false;
    replay->cues.hush(!heard);
    replay->view.hush();
    const bool moved = jumpStart(*replay, ms, heard);
    if (moved) replay->replay->playTo(ms, *runner_);
    replay->cues.hush(false);
    const GameState& st = game().state();
    replay->view.wholeChanged({0, 0, st.intFieldWidth, fieldHeight(st.intBallSize)});
    tellIfReplayEnded(*replay);
    return moved;
}

// A jump starts from the last snapshot before its moment where that lies
// back, or, for a silent jump, ahead of where the replay stands; else a jump
// back starts from the script's start, and a jump forward plays on: one
// heard plays every cue on the way.
bool GameSession::jumpStart(Viewing& replay, long long ms, bool heard) {
    const ReplaySnapshot* from = replay.snapshots ? replay.snapshots->before(ms) : nullptr;
    if (from != nullptr && (ms < playTime() || (!heard && from->playTime() > playTime()))) {
        return startReplayAgain(replay, from);
    }
    return ms >= playTime() || startReplayAgain(replay, nullptr);
}

// The game is played again on a runner of its own, from the snapshot or the
// script's start, as it read there; the pace picked stays, but no longer
// plays to the end.
bool GameSession::startReplayAgain(Viewing& replay, const ReplaySnapshot* from) {
    const ScriptPlace place = from != nullptr ? from->place : ScriptPlace{};
    std::unique_ptr<ScriptStream> script =
        replay.source ? replay.source->readFrom(place.offset) : nullptr;
    if (!script) return false;
    replay.replay = std::make_unique<Replay>(std::move(script), place.lineNumber,
                                             from != nullptr ? from->boxes : BoxWatch{});
    replay.pace.startAgain();
    replay.toldEnded = false;
    runner_ = makeRunner();
    runner_->loadAhead();
    if (from != nullptr) runner_->restore(from->runner);
    replay.replay->begin(*runner_);
    return true;
}

// A replay that ended as it loaded (a --from past its end) is told at once.
void GameSession::onReplayEnded(std::function<void(bool differed)> told) {
    Viewing* replay = viewing();
    if (replay == nullptr) return;
    replay->ended = std::move(told);
    if (replay->toldEnded) replay->ended(replay->replay->differed());
}

void GameSession::tellIfReplayEnded(Viewing& replay) {
    if (replay.toldEnded || !replay.replay->ended()) return;
    replay.toldEnded = true;
    runner_->scriptEnded();
    if (!replay.replay->fault().empty()) tellFault(replay);
    if (replay.ended) replay.ended(replay.replay->differed());
}

// Told once, however often a replay is played again to the same fault.
void GameSession::tellFault(Viewing& replay) {
    if (replay.errors == nullptr || std::exchange(replay.toldFault, true)) return;
    tell(*replay.errors) << replayFault() << std::endl;
}

std::string GameSession::replayFault() const {
    const Viewing* replay = viewing();
    if (replay == nullptr || !replay->toldEnded || replay->replay->fault().empty()) return {};
    return replay->name + ": " + replay->replay->fault() + "; the replay ends here";
}

}  // namespace zidolom
