#include "session/game_session.h"

#include <utility>
#include <vector>

#include "engine/key_codes.h"
#include "records/high_scores.h"
#include "session/overloaded.h"
#include "session/session_modes.h"

namespace zidolom {

std::unique_ptr<GameSession::Mode> GameSession::modeFor(PlayMode mode, const PlayerPorts& player,
                                                        const Stage& stage) {
    auto made = std::make_unique<Mode>();
    std::visit(
        Overloaded{
            [](LivePlay&) {},
            [&](RecordedPlay& play) { made->workings.emplace<Recording>(std::move(play), player); },
            [&](ReplayedPlay& play) { made->workings.emplace<Viewing>(std::move(play), stage); }},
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
    return std::get_if<Viewing>(&mode_->workings);
}

const GameSession::Viewing* GameSession::viewing() const {
    return std::get_if<Viewing>(&mode_->workings);
}

GameSession::Recording* GameSession::recording() {
    return std::get_if<Recording>(&mode_->workings);
}

// A replay plays its own script's draws, answers and records; a recorded
// game's draws, answers and refused saves are written as they are made.
std::optional<PlayerPorts> GameSession::gamePlayer() {
    return std::visit(Overloaded{[this](Playing&) -> std::optional<PlayerPorts> { return player_; },
                                 [](Recording& recording) -> std::optional<PlayerPorts> {
                                     return recording.ports();
                                 },
                                 [](Viewing&) -> std::optional<PlayerPorts> { return {}; }},
                      mode_->workings);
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
            .keepLog = !std::holds_alternative<Playing>(mode_->workings),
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
               mode_->workings);
}

void GameSession::tick(GameClock clock) {
    std::visit(
        Overloaded{[&](Playing&) { runner_->tick(clock); },
                   [&](Recording& recording) {
                       record(recording, script::Tick{clock, 1}, [&] { runner_->tick(clock); });
                   },
                   [&](Viewing& replay) { replayTick(replay, clock); }},
        mode_->workings);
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

bool GameSession::soundChecked() const {
    const Viewing* replay = viewing();
    return replay != nullptr ? replay->cues.on() : game().controls().mnuSoundChecked != 0;
}

}  // namespace zidolom
