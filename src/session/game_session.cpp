#include "session/game_session.h"

#include <utility>
#include <vector>

#include "engine/field_size.h"
#include "engine/key_codes.h"
#include "records/high_scores.h"
#include "session/game_events.h"
#include "session/recorded_ports.h"
#include "session/recorder.h"
#include "session/replay.h"
#include "session/saved_records.h"
#include "session/switched_cues.h"
#include "session/switched_view.h"

namespace zidolom {

struct GameSession::Recording {
    Recording(RecordedPlay play, const PlayerPorts& player)
        : play(std::move(play)),
          recorder(*this->play.recording),
          random(player.random, recorder),
          prompt(player.prompt, recorder),
          store(player.store, recorder),
          saved(store),
          messages(player.messages, recorder) {}

    PlayerPorts ports() { return {random, prompt, messages, saved}; }

    RecordedPlay play;
    Recorder recorder;
    RecordedRandom random;
    RecordedPrompt prompt;
    RecordedStore store;
    // Which levels' records the game has set.
    SavedRecords saved;
    RecordedMessageBox messages;
};

struct GameSession::Viewing {
    Viewing(ReplayedPlay play, const Stage& stage)
        : replay(std::make_unique<Replay>(std::move(play.script))),
          name(std::move(play.name)),
          answers(play.answers),
          errors(play.errors),
          reopen(std::move(play.reopen)),
          length(play.length),
          from(play.from),
          cues(stage.cues),
          view(stage.view) {}

    std::unique_ptr<Replay> replay;
    std::string name;
    std::ostream* answers;
    std::ostream* errors;
    std::function<std::unique_ptr<ScriptStream>()> reopen;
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

namespace {

template <typename Part, typename Play, typename Port>
std::unique_ptr<Part> partFor(PlayMode& mode, Port& port) {
    Play* play = std::get_if<Play>(&mode);
    return play != nullptr ? std::make_unique<Part>(std::move(*play), port) : nullptr;
}

}  // namespace

GameSession::GameSession(Stage stage, PlayerPorts player, PlayMode mode)
    : player_(player),
      recording_(partFor<Recording, RecordedPlay>(mode, player_)),
      viewing_(partFor<Viewing, ReplayedPlay>(mode, stage)),
      stage_(gameStage(std::move(stage))),
      runner_(makeRunner()) {}

GameSession::~GameSession() = default;

// A replay plays its own script's draws, answers and records; a recorded
// game's draws, answers and refused saves are written as they are made.
std::optional<PlayerPorts> GameSession::gamePlayer() {
    if (viewing_) return std::nullopt;
    if (recording_) return recording_->ports();
    return player_;
}

// A replay is heard through the viewer's own sound switch.
Stage GameSession::gameStage(Stage stage) {
    if (!viewing_) return stage;
    return {stage.ballClock, stage.paddleClock, viewing_->cues, viewing_->view,
            std::move(stage.readClock)};
}

std::unique_ptr<ScriptRunner> GameSession::makeRunner() {
    return std::make_unique<ScriptRunner>(
        stage_, gamePlayer(), [this](const script::Load&) { return pictures_; }, runnerOptions());
}

// What happened is kept for the state lines of a recording or a replay only.
ScriptRunner::Options GameSession::runnerOptions() const {
    return {viewing_ ? viewing_->answers : nullptr, recording_ || viewing_, viewing_ != nullptr};
}

template <typename Handle>
void GameSession::record(const script::Command& event, Handle handle) {
    ++openEvents_;
    recording_->recorder.record(event, handle);
    if (--openEvents_ > 0) return;
    tellRecordsSet();
    writeStateWhenLong();
}

// A state line lists what happened since the one before: in a long game one
// is written whenever much has happened, so no comment of the recording, nor
// what the game keeps for the next, grows with the length of the game.
void GameSession::writeStateWhenLong() {
    if (runner_->happeningsKept() >= kHappeningsAStateHolds) {
        recording_->recorder.writeState(runner_->state());
    }
}

void GameSession::load(Pictures pictures) {
    pictures_ = std::move(pictures);
    if (recording_) {
        recording_->recorder.start(recording_->play.heading, player_.store,
                                   HighScores::storeKeys());
    }
    if (!viewing_) return runner_->run(script::Load{});
    // The window shows the replay's game at once, whatever its script holds.
    runner_->loadAhead();
    viewing_->replay->begin(*runner_);
    if (viewing_->from) playTo(*viewing_->from, false);
    tellIfReplayEnded();
}

void GameSession::tick(GameClock clock) {
    if (viewing_) return replayTick(clock);
    if (recording_) return record(script::Tick{clock, 1}, [&] { runner_->tick(clock); });
    runner_->tick(clock);
}

// The pace says what a real tick is worth; the script's ticks keep their order.
void GameSession::replayTick(GameClock clock) {
    const GameClock other = clock == GameClock::Ball ? GameClock::Paddle : GameClock::Ball;
    const ReplayPace::Share share = viewing_->pace.realTick(clock, clockRuns(game(), other));
    Replay& replay = *viewing_->replay;
    for (int i = 0; i < share.ticks && !replay.ended(); ++i) {
        if (i > 0 && i <= share.lent) replay.tick(other, *runner_);
        replay.tick(clock, *runner_);
    }
    tellIfReplayEnded();
}

void GameSession::key(const script::Key& key) {
    if (!viewing_) play(key);
}

void GameSession::menu(const script::Menu& menu) {
    viewing_ ? replayMenu(menu) : play(menu);
}

void GameSession::play(const script::Command& command) {
    if (recording_) return record(command, [&] { runner_->run(command); });
    runner_->run(command);
}

void GameSession::tellRecordsSet() {
    for (const int level : recording_->saved.take()) tellRecordSet(level);
}

// A record another game beat meanwhile is no longer this game's, and a game
// closed while it asked for the name has ended its recording already.
void GameSession::tellRecordSet(int level) {
    if (!recording_->play.recordSet || closed_) return;
    const auto stored = [&](const std::string& key) {
        return player_.store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    const std::string score = stored(HighScores::scoreKey(level));
    if (score != std::to_string(game().state().lngScore)) return;
    // The ticks the recorder holds back are written, as when a box opens.
    recording_->recorder.boxOpens();
    recording_->play.recordSet(
        {level, score, stored(HighScores::nameKey(level)), runner_->stateSoFar()});
}

// While replaying, only what changes nothing of the play goes in: the
// viewer's sound switch, and the record listing of the replay's own table,
// shown in a real message box.
void GameSession::replayMenu(const script::Menu& menu) {
    if (menu.item == script::Menu::Sound) viewing_->cues.flip();
    if (menu.item == script::Menu::HighScore) {
        HighScores(runner_->scriptedStore(), player_.prompt, player_.messages)
            .ShowHighScores(game().state());
    }
}

void GameSession::releaseHeldKeys() {
    if (viewing_ || !runner_->loaded()) return;
    const int16_t direction = game().state().intPaddleDir;
    if (direction < 0) key({false, kKeyLeft});
    if (direction > 0) key({false, kKeyRight});
}

void GameSession::closing() {
    if (closed_) return;
    closed_ = true;
    if (recording_) recording_->recorder.finish(state());
    releaseClocks();
}

void GameSession::releaseClocks() {
    if (runner_->loaded()) runner_->game().ReleaseClocks();
}

ReplayPace* GameSession::replayPace() {
    if (!viewing_ || viewing_->replay->ended()) return nullptr;
    return &viewing_->pace;
}

bool GameSession::replayEnded() const {
    return viewing_ && viewing_->replay->ended();
}

std::optional<long long> GameSession::replayLength() const {
    return viewing_ ? viewing_->length : std::nullopt;
}

RecordedBox GameSession::recordedBox() const {
    return viewing_ ? viewing_->replay->openBox() : RecordedBox::None;
}

bool GameSession::playTo(long long ms, bool heard) {
    if (!viewing_) return false;
    viewing_->cues.hush(!heard);
    viewing_->view.hush();
    const bool moved = ms >= playTime() || startReplayAgain();
    if (moved) viewing_->replay->playTo(ms, *runner_);
    viewing_->cues.hush(false);
    const GameState& st = game().state();
    viewing_->view.wholeChanged({0, 0, st.intFieldWidth, fieldHeight(st.intBallSize)});
    tellIfReplayEnded();
    return moved;
}

// A jump back plays the game again from the script's start, on a game of its
// own; the pace picked stays, but no longer plays to the end.
bool GameSession::startReplayAgain() {
    std::unique_ptr<ScriptStream> script = viewing_->reopen ? viewing_->reopen() : nullptr;
    if (!script) return false;
    viewing_->replay = std::make_unique<Replay>(std::move(script));
    viewing_->pace.startAgain();
    viewing_->toldEnded = false;
    runner_ = makeRunner();
    runner_->loadAhead();
    viewing_->replay->begin(*runner_);
    return true;
}

void GameSession::onReplayEnded(std::function<void(bool differed)> told) {
    if (viewing_) viewing_->ended = std::move(told);
}

bool GameSession::soundChecked() const {
    return viewing_ ? viewing_->cues.on() : game().controls().mnuSoundChecked != 0;
}

void GameSession::tellIfReplayEnded() {
    if (viewing_->toldEnded || !viewing_->replay->ended()) return;
    viewing_->toldEnded = true;
    runner_->scriptEnded();
    if (!viewing_->replay->fault().empty()) tellFault(viewing_->replay->fault());
    if (viewing_->ended) viewing_->ended(viewing_->replay->differed());
}

// Told once, however often a replay is played again to the same fault.
void GameSession::tellFault(const std::string& fault) {
    if (viewing_->errors == nullptr || std::exchange(viewing_->toldFault, true)) return;
    *viewing_->errors << "zidolom: " << viewing_->name << ": " << fault << "; the replay ends here"
                      << std::endl;
}

}  // namespace zidolom
