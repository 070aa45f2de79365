#include "session/script_runner.h"

#include <utility>

#include "engine/difficulty.h"
#include "script/command_kinds.h"
#include "script/script_error.h"
#include "script/state_json.h"
#include "session/game_events.h"
#include "session/overloaded.h"

namespace zidolom {

namespace {

[[noreturn]] void throwNotScripted() {
    throw script::ScriptError("a player's game takes no draws, answers or records from a script");
}

}  // namespace

ScriptRunner::ScriptRunner(Stage stage, std::optional<PlayerPorts> player, PicturesFor pictures,
                           Options options)
    : stage_(std::move(stage)),
      scripted_(player ? nullptr : std::make_unique<ScriptedPorts>()),
      player_(player ? *player
                     : PlayerPorts{scripted_->random, scripted_->prompt, scripted_->messages,
                                   scripted_->store}),
      pictures_(std::move(pictures)),
      options_(options),
      rules_(options.replay ? script::GameScriptRules::Pictures::Shipped
                            : script::GameScriptRules::Pictures::Any),
      log_(stage_.cues, player_.prompt, player_.messages, options_.keepLog),
      records_(player_.store, log_, log_) {}

ScriptRunner::ScriptedPorts& ScriptRunner::scripted() {
    if (!scripted_) throwNotScripted();
    return *scripted_;
}

const ScriptRunner::ScriptedPorts& ScriptRunner::scripted() const {
    if (!scripted_) throwNotScripted();
    return *scripted_;
}

Game& ScriptRunner::game() {
    if (!game_) throw script::ScriptError("'load' must come first");
    return *game_;
}

const Game& ScriptRunner::game() const {
    if (!game_) throw script::ScriptError("'load' must come first");
    return *game_;
}

void ScriptRunner::run(const script::Command& command) {
    rules_.check(command);
    if (script::needsGame(command)) game();
    if (pieces_.take(command)) return;
    // Nearly every line is whole: it is played without a copy.
    if (pieces_.holding()) return play(pieces_.joined(command));
    play(command);
}

void ScriptRunner::play(const script::Command& whole) {
    if (asking_) {
        if (script::is(whole, script::kAnswersAPrompt)) {
            carry(whole);
            return runAsking(false);
        }
        if (script::is(whole, script::kSetsUpTheGame)) return carry(whole);
        runAsking(true);
    }
    if (answerAfter_) return holdAsking(whole);
    if (std::holds_alternative<script::AnswerAfter>(whole)) {
        answerAfter_ = true;
        return;
    }
    carry(whole);
}

void ScriptRunner::scriptEnded() {
    if (asking_) runAsking(true);
}

void ScriptRunner::carry(const script::Command& command) {
    std::visit(
        Overloaded{
            // Only a replay's game can be loaded already: see loadAhead.
            [this](const script::Load& load) {
                if (!game_) this->load(load);
            },
            [this](const script::Key& key) { deliverKey(*game_, key); },
            [this](const script::Tick& ticks) { runTicks(ticks); },
            [this](const script::Menu& menu) { deliverMenu(*game_, records_, menu); },
            [this](const script::Rand& rand) {
                for (const float draw : rand.draws) scripted().random.queue(draw);
            },
            [this](const script::Answer& typed) { scripted().prompt.answer(typed.text); },
            [this](const script::AnswerCancel&) { scripted().prompt.cancel(); },
            [this](const script::Store& store) {
                scripted().store.preset(HighScores::kApplication, HighScores::kSection, store.key,
                                        store.value);
            },
            [this](const script::RefuseSave& refusal) {
                scripted().store.refuseSave(refusal.passing, refusal.location, refusal.cause);
            },
            [this](const script::ForeignSave& save) {
                scripted().store.foreignSave(save.passing, save.key, save.value);
            },
            [this](const script::State&) {
                const std::string json = state();
                lastState_ = script::StateDigest::of(json);
                answer(json);
            },
            [this](const script::RecordedState& recorded) { compare(recorded.digest); },
            [this](const script::Settings&) {
                answer(script::settingsJson(
                    HighScores::kSection,
                    scripted().store.section(HighScores::kApplication, HighScores::kSection)));
            },
            [](const auto&) {},
        },
        command);
}

// The event that opens the prompt waits for the lines that end it; the rules
// have seen that it is a key, a menu or one tick.
void ScriptRunner::holdAsking(const script::Command& event) {
    const auto* tick = std::get_if<script::Tick>(&event);
    // A tick of a standing clock is passed over, as a replay passes it over.
    if (tick != nullptr && !clockRuns(*game_, tick->clock)) return;
    // Reached only when an event is really held; a tick passed over leaves the flag set for the
    // event after it.
    answerAfter_ = false;
    asking_ = event;
}

// A prompt left open throws out of the event that asked: the game stopped there.
void ScriptRunner::runAsking(bool leftOpen) {
    // Emptied before the event runs, so that the event cannot run a second time, whatever it
    // throws.
    const script::Command event = *std::exchange(asking_, std::nullopt);
    scripted().prompt.leaveOpen(leftOpen);
    try {
        carry(event);
    } catch (const PromptLeftOpen&) {
    }
    // An event that showed no prompt has not used the flag up; cleared here, it cannot reach a
    // later prompt.
    scripted().prompt.leaveOpen(false);
}

void ScriptRunner::compare(const script::StateDigest& recorded) const {
    if (const auto field = lastState_.firstDifference(recorded)) {
        throw script::StateDiffers("the game no longer plays as recorded: '" + *field +
                                   "' differs from the state written here");
    }
}

// A tick of the real clock ends the wait for an answer, as a line that neither answers nor sets up
// the game does. A tick that is held itself returns true although it is played later, since its
// clock was running.
bool ScriptRunner::tick(GameClock clock) {
    if (asking_) runAsking(true);
    if (!answerAfter_) return deliver(clock);
    if (!clockRuns(game(), clock)) return false;
    holdAsking(script::Tick{clock, 1});
    return true;
}

std::string ScriptRunner::state() {
    return script::stateJson(game(), stage_.readClock(GameClock::Ball),
                             stage_.readClock(GameClock::Paddle), log_.take());
}

std::string ScriptRunner::stateSoFar() const {
    return script::stateJson(game(), stage_.readClock(GameClock::Ball),
                             stage_.readClock(GameClock::Paddle), log_.kept());
}

std::size_t ScriptRunner::happeningsKept() const {
    const script::Happenings& kept = log_.kept();
    return kept.cues.size() + static_cast<std::size_t>(kept.prompts) + kept.messages.size();
}

void ScriptRunner::loadAhead() {
    if (!game_) load(script::Load{});
}

void ScriptRunner::load(const script::Load& load) {
    // The game is given log_ and records_ in place of the stage's cues and the player's store, so
    // what it plays and asks passes through the log.
    game_.emplace(
        Ports{stage_.ballClock, stage_.paddleClock, log_, player_.random, records_, stage_.view});
    game_->Form_Load(pictures_(load));
}

// The paddle's clock ticks as long as the game runs, so its ticks measure
// the time the game was played.
bool ScriptRunner::deliver(GameClock clock) {
    if (!deliverTick(*game_, clock)) return false;
    if (clock == GameClock::Paddle) {
        // The level is read after the tick, so a tick that changed it would count at the new
        // level's period. intLevel is the index itself and must lie within kLevelPeriods.
        playTime_ += kLevelPeriods[static_cast<std::size_t>(game_->state().intLevel)].paddle;
    }
    return true;
}

void ScriptRunner::runTicks(const script::Tick& ticks) {
    for (long long i = 0; i < ticks.count; ++i) {
        // The first tick refused ends the line: of five ticks on a clock that stops after the
        // third, three are played and the rest dropped.
        if (!deliver(ticks.clock)) return;
    }
}

void ScriptRunner::answer(const std::string& line) {
    // Flushed line by line, so that a program reading the answers through a pipe gets each one
    // before it sends more.
    if (options_.answers != nullptr) *options_.answers << line << '\n' << std::flush;
}

}  // namespace zidolom
