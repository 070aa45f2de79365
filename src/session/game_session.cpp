#include "session/game_session.h"

#include <utility>
#include <vector>

#include "engine/field_size.h"
#include "engine/key_codes.h"
#include "records/high_scores.h"
#include "session/game_events.h"
#include "session/overloaded.h"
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

// Made in place: a recording's and a replay's parts point into themselves.
struct GameSession::Mode {
    std::variant<Playing, Recording, Viewing> part;
};

std::unique_ptr<GameSession::Mode> GameSession::modeFor(PlayMode mode, const PlayerPorts& player,
                                                        const Stage& stage) {
    auto made = std::make_unique<Mode>();
    std::visit(
        Overloaded{
            [](LivePlay&) {},
            [&](RecordedPlay& play) { made->part.emplace<Recording>(std::move(play), player); },
            [&](ReplayedPlay& play) { made->part.emplace<Viewing>(std::move(play), stage); }},
        mode);
    return made;
}

GameSession::GameSession(Stage stage, PlayerPorts player, PlayMode mode)
    : player_(player),
      mode_(modeFor(std::move(mode), player_, stage)),
      stage_(gameStage(std::move(stage))),
      runner_(makeRunner()) {}

GameSession::~GameSession() = default;

GameSession::Viewing* GameSession::viewing() {
    return std::get_if<Viewing>(&mode_->part);
}

const GameSession::Viewing* GameSession::viewing() const {
    return std::get_if<Viewing>(&mode_->part);
}

GameSession::Recording* GameSession::recording() {
    return std::get_if<Recording>(&mode_->part);
}

// A replay plays its own script's draws, answers and records; a recorded
// game's draws, answers and refused saves are written as they are made.
std::optional<PlayerPorts> GameSession::gamePlayer() {
    return std::visit(Overloaded{[this](Playing&) -> std::optional<PlayerPorts> { return player_; },
                                 [](Recording& recording) -> std::optional<PlayerPorts> {
                                     return recording.ports();
                                 },
                                 [](Viewing&) -> std::optional<PlayerPorts> { return {}; }},
                      mode_->part);
}

// A replay is heard through the viewer's own sound switch, and shown through
// the view a jump hushes.
Stage GameSession::gameStage(Stage stage) {
    Viewing* replay = viewing();
    if (replay == nullptr) return stage;
    return {stage.ballClock, stage.paddleClock, replay->cues, replay->view,
            std::move(stage.readClock)};
}

std::unique_ptr<ScriptRunner> GameSession::makeRunner() {
    return std::make_unique<ScriptRunner>(
        stage_, gamePlayer(), [this](const script::Load&) { return pictures_; }, runnerOptions());
}

// What happened is kept for the state lines of a recording or a replay only.
ScriptRunner::Options GameSession::runnerOptions() const {
    const Viewing* replay = viewing();
    return {.answers = replay != nullptr ? replay->answers : nullptr,
            .keepLog = !std::holds_alternative<Playing>(mode_->part),
            .replay = replay != nullptr};
}

template <typename Handle>
void GameSession::record(Recording& recording, const script::Command& event, Handle handle) {
    ++openEvents_;
    recording.recorder.record(event, handle);
    if (--openEvents_ > 0) return;
    tellRecordsSet(recording);
    writeStateWhenLong(recording);
}

// A state line lists what happened since the one before: in a long game one
// is written whenever much has happened, so no comment of the recording, nor
// what the game keeps for the next, grows with the length of the game.
void GameSession::writeStateWhenLong(Recording& recording) {
    if (runner_->happeningsKept() >= kHappeningsAStateHolds) {
        recording.recorder.writeState(runner_->state());
    }
}

void GameSession::load(Pictures pictures) {
    pictures_ = std::move(pictures);
    std::visit(Overloaded{[this](Playing&) { runner_->run(script::Load{}); },
                          [this](Recording& recording) {
                              recording.recorder.start(recording.play.heading, player_.store,
                                                       HighScores::storeKeys());
                              runner_->run(script::Load{});
                          },
                          [this](Viewing& replay) { loadReplay(replay); }},
               mode_->part);
}

// The window shows the replay's game at once, whatever its script holds.
void GameSession::loadReplay(Viewing& replay) {
    runner_->loadAhead();
    replay.replay->begin(*runner_);
    if (replay.from) playTo(*replay.from, false);
    tellIfReplayEnded(replay);
}

void GameSession::tick(GameClock clock) {
    std::visit(
        Overloaded{[&](Playing&) { runner_->tick(clock); },
                   [&](Recording& recording) {
                       record(recording, script::Tick{clock, 1}, [&] { runner_->tick(clock); });
                   },
                   [&](Viewing& replay) { replayTick(replay, clock); }},
        mode_->part);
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

void GameSession::key(const script::Key& key) {
    if (!viewing()) play(key);
}

void GameSession::menu(const script::Menu& menu) {
    if (Viewing* replay = viewing()) return replayMenu(*replay, menu);
    play(menu);
}

void GameSession::play(const script::Command& command) {
    if (Recording* recorded = recording()) {
        return record(*recorded, command, [&] { runner_->run(command); });
    }
    runner_->run(command);
}

void GameSession::tellRecordsSet(Recording& recording) {
    for (const int level : recording.store.takeRecordsSet()) tellRecordSet(recording, level);
}

// A record another game beat meanwhile is no longer this game's, and a game
// closed while it asked for the name has ended its recording already.
void GameSession::tellRecordSet(Recording& recording, int level) {
    if (!recording.play.recordSet || closed_) return;
    const auto stored = [&](const std::string& key) {
        return player_.store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    const std::string score = stored(HighScores::scoreKey(level));
    if (score != std::to_string(game().state().lngScore)) return;
    // The ticks the recorder holds back are written, as when a box opens.
    recording.recorder.boxOpens();
    recording.play.recordSet(
        {level, score, stored(HighScores::nameKey(level)), runner_->stateSoFar()});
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

void GameSession::releaseHeldKeys() {
    if (viewing() || !runner_->loaded()) return;
    const int16_t direction = game().state().intPaddleDir;
    if (direction < 0) key({false, kKeyLeft});
    if (direction > 0) key({false, kKeyRight});
}

void GameSession::closing() {
    if (closed_) return;
    closed_ = true;
    if (Recording* recorded = recording()) recorded->recorder.finish(state());
    releaseClocks();
}

void GameSession::releaseClocks() {
    if (runner_->loaded()) runner_->game().ReleaseClocks();
}

bool GameSession::replaying() const {
    return viewing() != nullptr;
}

ReplayPace* GameSession::replayPace() {
    Viewing* replay = viewing();
    if (replay == nullptr || replay->replay->ended()) return nullptr;
    return &replay->pace;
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
    const bool moved = ms >= playTime() || startReplayAgain(*replay);
    if (moved) replay->replay->playTo(ms, *runner_);
    replay->cues.hush(false);
    const GameState& st = game().state();
    replay->view.wholeChanged({0, 0, st.intFieldWidth, fieldHeight(st.intBallSize)});
    tellIfReplayEnded(*replay);
    return moved;
}

// A jump back plays the game again from the script's start, on a game of its
// own; the pace picked stays, but no longer plays to the end.
bool GameSession::startReplayAgain(Viewing& replay) {
    std::unique_ptr<ScriptStream> script = replay.reopen ? replay.reopen() : nullptr;
    if (!script) return false;
    replay.replay = std::make_unique<Replay>(std::move(script));
    replay.pace.startAgain();
    replay.toldEnded = false;
    runner_ = makeRunner();
    runner_->loadAhead();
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

bool GameSession::soundChecked() const {
    const Viewing* replay = viewing();
    return replay != nullptr ? replay->cues.on() : game().controls().mnuSoundChecked != 0;
}

void GameSession::tellIfReplayEnded(Viewing& replay) {
    if (replay.toldEnded || !replay.replay->ended()) return;
    replay.toldEnded = true;
    runner_->scriptEnded();
    if (!replay.replay->fault().empty()) tellFault(replay, replay.replay->fault());
    if (replay.ended) replay.ended(replay.replay->differed());
}

// Told once, however often a replay is played again to the same fault.
void GameSession::tellFault(Viewing& replay, const std::string& fault) {
    if (replay.errors == nullptr || std::exchange(replay.toldFault, true)) return;
    *replay.errors << "zidolom: " << replay.name << ": " << fault << "; the replay ends here"
                   << std::endl;
}

}  // namespace zidolom
