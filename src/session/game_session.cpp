#include "session/game_session.h"

#include <utility>

#include "engine/key_codes.h"
#include "session/game_events.h"

namespace zidolom {

GameSession::GameSession(Stage stage, PlayerPorts player, PlayMode mode)
    : player_(player),
      mode_(std::move(mode)),
      replaying_(mode_.replay != nullptr),
      recorder_(mode_.recording ? std::optional<Recorder>(std::in_place, *mode_.recording)
                                : std::nullopt),
      recordedRandom_(recorder_
                          ? std::optional<RecordedRandom>(std::in_place, player.random, *recorder_)
                          : std::nullopt),
      recordedPrompt_(recorder_
                          ? std::optional<RecordedPrompt>(std::in_place, player.prompt, *recorder_)
                          : std::nullopt),
      recordedStore_(recorder_
                         ? std::optional<RecordedStore>(std::in_place, player.store, *recorder_)
                         : std::nullopt),
      savedRecords_(recorder_ ? std::optional<SavedRecords>(std::in_place, *recordedStore_)
                              : std::nullopt),
      recordedMessages_(
          recorder_ ? std::optional<RecordedMessageBox>(std::in_place, player.messages, *recorder_)
                    : std::nullopt),
      viewerCues_(stage.cues),
      runner_(gameStage(std::move(stage)), gamePlayer(),
              [this](const script::Load&) { return pictures_; },
              {mode_.answers, recorder_.has_value() || replaying_, replaying_}),
      listing_(runner_.scriptedStore(), player.prompt, player.messages) {}

// A replay plays its own script's draws, answers and records; a recorded
// game's draws, answers and refused saves are written as they are made.
std::optional<PlayerPorts> GameSession::gamePlayer() {
    if (replaying_) return std::nullopt;
    if (!recorder_) return player_;
    return PlayerPorts{*recordedRandom_, *recordedPrompt_, *recordedMessages_, *savedRecords_};
}

// A replay is heard through the viewer's own sound switch.
Stage GameSession::gameStage(Stage stage) {
    if (!replaying_) return stage;
    return {stage.ballClock, stage.paddleClock, viewerCues_, stage.view,
            std::move(stage.readClock)};
}

void GameSession::load(Pictures pictures) {
    pictures_ = std::move(pictures);
    if (recorder_) recorder_->start(mode_.heading, player_.store, HighScores::storeKeys());
    if (!mode_.replay) return runner_.run(script::Load{});
    // The window shows the replay's game at once, whatever its script holds.
    runner_.loadAhead();
    replay_.emplace(std::move(mode_.replay));
    replay_->begin(runner_);
    tellIfReplayEnded();
}

void GameSession::tick(GameClock clock) {
    if (replaying_) return replayTick(clock);
    if (recorder_) return record(script::Tick{clock, 1}, [&] { runner_.tick(clock); });
    runner_.tick(clock);
}

// The pace says what a real tick is worth; the script's ticks keep their order.
void GameSession::replayTick(GameClock clock) {
    const GameClock other = clock == GameClock::Ball ? GameClock::Paddle : GameClock::Ball;
    const ReplayPace::Share share = pace_.realTick(clock, clockRuns(game(), other));
    for (int i = 0; i < share.ticks && !replay_->ended(); ++i) {
        if (i > 0 && i <= share.lent) replay_->tick(other, runner_);
        replay_->tick(clock, runner_);
    }
    tellIfReplayEnded();
}

void GameSession::key(const script::Key& key) {
    if (!replaying_) play(key);
}

void GameSession::menu(const script::Menu& menu) {
    replaying_ ? replayMenu(menu) : play(menu);
}

void GameSession::play(const script::Command& command) {
    if (recorder_) return record(command, [&] { runner_.run(command); });
    runner_.run(command);
}

void GameSession::tellRecordsSet() {
    for (const int level : savedRecords_->take()) tellRecordSet(level);
}

// A record another game beat meanwhile is no longer this game's, and a game
// closed while it asked for the name has ended its recording already.
void GameSession::tellRecordSet(int level) {
    if (!mode_.recordSet || closed_) return;
    const std::vector<std::string> keys = HighScores::storeKeys();
    const auto stored = [&](const std::string& key) {
        return player_.store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    const std::string score = stored(keys[level]);
    if (score != std::to_string(game().state().lngScore)) return;
    // The ticks the recorder holds back are written, as when a box opens.
    recorder_->boxOpens();
    mode_.recordSet({level, score, stored(keys[keys.size() / 2 + level]), runner_.stateSoFar()});
}

// While replaying, only what changes nothing of the play goes in: the
// viewer's sound switch, and the record listing of the replay's own table.
void GameSession::replayMenu(const script::Menu& menu) {
    if (menu.item == script::Menu::Sound) viewerCues_.flip();
    if (menu.item == script::Menu::HighScore) listing_.ShowHighScores(game().state());
}

void GameSession::releaseHeldKeys() {
    if (replaying_ || !runner_.loaded()) return;
    const int16_t direction = game().state().intPaddleDir;
    if (direction < 0) key({false, kKeyLeft});
    if (direction > 0) key({false, kKeyRight});
}

void GameSession::closing() {
    if (closed_) return;
    closed_ = true;
    if (recorder_) recorder_->finish(state());
    releaseClocks();
}

void GameSession::releaseClocks() {
    if (runner_.loaded()) runner_.game().ReleaseClocks();
}

void GameSession::taskbarFound(const TaskbarRect& rctTaskbar) {
    if (runner_.loaded()) runner_.game().state().rctTaskbar = rctTaskbar;
}

bool GameSession::soundChecked() const {
    return replaying_ ? viewerCues_.on() : game().controls().mnuSoundChecked != 0;
}

void GameSession::tellIfReplayEnded() {
    if (toldEnded_ || !replay_->ended()) return;
    toldEnded_ = true;
    runner_.scriptEnded();
    if (!replay_->fault().empty()) tellFault(replay_->fault());
    if (replayEnded_) replayEnded_();
}

void GameSession::tellFault(const std::string& fault) {
    if (mode_.errors == nullptr) return;
    *mode_.errors << "zidolom: " << mode_.replayName << ": " << fault << "; the replay ends here"
                  << std::endl;
}

}  // namespace zidolom
