/*
 * Wires the game to the window's ports or to scripted ones, chosen once at construction, and then
 * routes every event by play mode. load comes first: it starts the recording, or sets up the
 * replay that later ticks drive. Script commands reach the game through carry, past the public key
 * and menu calls that hold back the window's input during a replay. Happenings gather in one log,
 * which each state line takes from.
 */
#include "script/game_session.h"

#include <algorithm>
#include <utility>

#include "script/game_events.h"

namespace zidolom {

namespace {

// Joins the lambdas into one callable for std::visit. A lambda naming the exact command type wins
// over the generic one, which catches the rest.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments (clang 14).
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

// Members are built in the order the class declares them, whatever the order here. The game...()
// helpers read replaying_, scripted_ and the recorded ports, so these must stay declared before
// log_, records_ and game_; otherwise the helpers would read members not yet built.
GameSession::GameSession(WindowPorts ports, PlayMode mode)
    : ports_(std::move(ports)),
      mode_(std::move(mode)),
      replaying_(mode_.replay.has_value()),
      recorder_(mode_.recording ? std::optional<Recorder>(std::in_place, *mode_.recording)
                                : std::nullopt),
      recordedRandom_(recorder_
                          ? std::optional<RecordedRandom>(std::in_place, ports_.random, *recorder_)
                          : std::nullopt),
      recordedPrompt_(recorder_
                          ? std::optional<RecordedPrompt>(std::in_place, ports_.prompt, *recorder_)
                          : std::nullopt),
      log_(ports_.cues, gamePrompt(), gameMessages(), recorder_ || replaying_),
      records_(gameStore(), log_, log_),
      listing_(scripted_.store, scripted_.prompt, ports_.messages),
      game_({ports_.ballClock, ports_.paddleClock, log_, gameRandom(), records_, ports_.view,
             ports_.cueDirectory}) {}

// The replay is asked about first, so a mode with both a replay and a recording still draws from
// the script.
Random& GameSession::gameRandom() {
    if (replaying_) return scripted_.random;
    if (recordedRandom_) return *recordedRandom_;
    return ports_.random;
}

NamePrompt& GameSession::gamePrompt() {
    if (replaying_) return scripted_.prompt;
    if (recordedPrompt_) return *recordedPrompt_;
    return ports_.prompt;
}

MessageBox& GameSession::gameMessages() {
    return replaying_ ? static_cast<MessageBox&>(scripted_.messages) : ports_.messages;
}

// A recorded game plays on the window's own store; only a replay gets the scripted one, which its
// store lines fill.
SettingsStore& GameSession::gameStore() {
    return replaying_ ? static_cast<SettingsStore&>(scripted_.store) : ports_.store;
}

void GameSession::load(Pictures pictures) {
    // The recorder is handed the store before Form_Load runs, so it meets the records as they
    // stood before the game loaded.
    if (recorder_) recorder_->start(mode_.heading, ports_.store, HighScores::storeKeys());
    if (mode_.replay) {
        // What stands before the load (the record table, answers) is set up first.
        std::vector<ScriptLine>& lines = *mode_.replay;
        const auto loadLine = std::find_if(lines.begin(), lines.end(), [](const ScriptLine& line) {
            return std::holds_alternative<script::Load>(line.command);
        });
        // For store, answer, load, key, tick, the first two are carried now and the last two go to
        // replay_. With no load line everything is carried here and the replay is empty; the test
        // for end() keeps the + 1 from stepping past the vector.
        std::for_each(lines.begin(), loadLine,
                      [this](const ScriptLine& line) { carry(line.command); });
        replay_.emplace(std::vector<ScriptLine>(
            loadLine == lines.end() ? lines.end() : loadLine + 1, lines.end()));
        // lines refers into this optional and must not be used from here on. replaying_ was fixed
        // at construction, so it stays true after the reset.
        mode_.replay.reset();
    }
    game_.Form_Load(std::move(pictures));
    if (replay_) {
        // The replay begins only once Form_Load has run. It may have ended already, so the end is
        // looked for here as well as after each tick.
        replay_->begin(game_, [this](const script::Command& command) { carry(command); });
        tellIfReplayEnded();
    }
}

void GameSession::tick(GameClock clock) {
    if (replay_) {
        replay_->tick(clock, game_, [this](const script::Command& command) { carry(command); });
        return tellIfReplayEnded();
    }
    // Reached when a clock ticks before load has made replay_: the tick is dropped, as the script
    // alone may move the game.
    if (replaying_) return;
    // The recorder gets the delivery as a callback and runs it itself, so the tick must not be
    // delivered again below.
    if (recorder_)
        return recorder_->record(script::Tick{clock, 1}, [&] { deliverTick(game_, clock); });
    deliverTick(game_, clock);
}

void GameSession::key(const script::Key& key) {
    if (replaying_) return;
    if (recorder_) return recorder_->record(key, [&] { deliverKey(game_, key); });
    deliverKey(game_, key);
}

// While replaying, only what changes nothing of the play goes in: the sound
// switch, and the record listing of the replay's own table.
void GameSession::menu(const script::Menu& menu) {
    if (replaying_) {
        if (menu.item == script::Menu::Sound) game_.mnuSound_Click();
        if (menu.item == script::Menu::HighScore) listing_.ShowHighScores(game_.state());
        return;
    }
    if (recorder_) return recorder_->record(menu, [&] { deliverMenu(game_, records_, menu); });
    deliverMenu(game_, records_, menu);
}

// The closing state also takes whatever the log still holds, so happenings since the last state
// line end up in the recording.
void GameSession::closing() {
    if (recorder_) recorder_->finish(state());
}

std::string GameSession::state() {
    return stateJson(game_, ports_.readClock(GameClock::Ball), ports_.readClock(GameClock::Paddle),
                     log_.take());
}

// Draws and answers are only queued here, so in the script they must stand before the event that
// uses them.
void GameSession::carry(const script::Command& command) {
    std::visit(Overloaded{
                   [this](const script::Key& key) { deliverKey(game_, key); },
                   [this](const script::Menu& menu) { deliverMenu(game_, records_, menu); },
                   [this](const script::Rand& rand) {
                       for (const float draw : rand.draws) scripted_.random.queue(draw);
                   },
                   [this](const script::Answer& typed) { scripted_.prompt.answer(typed.text); },
                   [this](const script::AnswerCancel&) { scripted_.prompt.cancel(); },
                   [this](const script::Store& store) {
                       scripted_.store.SaveSetting(HighScores::kApplication, HighScores::kSection,
                                                   store.key, store.value);
                   },
                   [this](const script::State&) { answer(state()); },
                   [this](const script::Settings&) {
                       answer(settingsJson(HighScores::kSection,
                                           scripted_.store.section(HighScores::kApplication,
                                                                   HighScores::kSection)));
                   },
                   // Ticks are the replay's own; the rest never passes the reading of the script.
                   [](const auto&) {},
               },
               command);
}

void GameSession::answer(const std::string& line) {
    // std::endl flushes, so whoever reads the answers gets each line at once. Without a stream the
    // line is dropped.
    if (mode_.answers != nullptr) *mode_.answers << line << std::endl;
}

void GameSession::tellIfReplayEnded() {
    if (toldEnded_ || !replay_->ended()) return;
    // Set before the call, so a handler that comes back into the session is not told twice. It is
    // set even with no handler, so one registered after the end is never called.
    toldEnded_ = true;
    if (replayEnded_) replayEnded_();
}

}  // namespace zidolom
