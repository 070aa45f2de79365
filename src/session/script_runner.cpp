#include "session/script_runner.h"

#include <utility>

#include "script/script_error.h"
#include "session/game_events.h"

namespace zidolom {

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments (clang 14).
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

ScriptRunner::ScriptRunner(Stage stage, std::optional<PlayerPorts> player, PicturesFor pictures,
                           Options options)
    : stage_(std::move(stage)),
      player_(playerOrScripted(player)),
      pictures_(std::move(pictures)),
      options_(options),
      log_(stage_.cues, player_.prompt, player_.messages, options_.keepLog),
      records_(player_.store, log_, log_) {}

PlayerPorts ScriptRunner::playerOrScripted(const std::optional<PlayerPorts>& player) {
    if (player) return *player;
    return {scripted_.random, scripted_.prompt, scripted_.messages, scripted_.store};
}

Game& ScriptRunner::game() {
    if (!game_) throw ScriptError("'load' must come first");
    return *game_;
}

const Game& ScriptRunner::game() const {
    if (!game_) throw ScriptError("'load' must come first");
    return *game_;
}

void ScriptRunner::run(const script::Command& command) {
    if (const char* word = script::notFromAGame(command)) {
        throw ScriptError(std::string("'") + word + "' cannot come from a game");
    }
    if (script::needsGame(command)) game();
    std::visit(Overloaded{
                   [this](const script::Load& load) { this->load(load); },
                   [this](const script::Key& key) { deliverKey(*game_, key); },
                   [this](const script::Tick& ticks) { runTicks(ticks); },
                   [this](const script::Menu& menu) { deliverMenu(*game_, records_, menu); },
                   [this](const script::Rand& rand) {
                       for (const float draw : rand.draws) scripted_.random.queue(draw);
                   },
                   [this](const script::Answer& typed) { scripted_.prompt.answer(typed.text); },
                   [this](const script::AnswerCancel&) { scripted_.prompt.cancel(); },
                   [this](const script::Store& store) {
                       scripted_.store.preset(HighScores::kApplication, HighScores::kSection,
                                              store.key, store.value);
                   },
                   [this](const script::RefuseSave& refusal) {
                       scripted_.store.refuseSave(refusal.passing, refusal.location);
                   },
                   [this](const script::State&) { answer(state()); },
                   [this](const script::Settings&) {
                       answer(settingsJson(HighScores::kSection,
                                           scripted_.store.section(HighScores::kApplication,
                                                                   HighScores::kSection)));
                   },
                   [](const auto&) {},
               },
               command);
}

bool ScriptRunner::tick(GameClock clock) {
    return deliverTick(game(), clock);
}

std::string ScriptRunner::state() {
    return stateJson(game(), stage_.readClock(GameClock::Ball), stage_.readClock(GameClock::Paddle),
                     log_.take());
}

void ScriptRunner::load(const script::Load& load) {
    if (game_) throw ScriptError("'load' runs once");
    game_.emplace(
        Ports{stage_.ballClock, stage_.paddleClock, log_, player_.random, records_, stage_.view});
    game_->Form_Load(pictures_(load));
}

void ScriptRunner::runTicks(const script::Tick& ticks) {
    for (long long i = 0; i < ticks.count; ++i) {
        if (!deliverTick(*game_, ticks.clock)) return;
    }
}

void ScriptRunner::answer(const std::string& line) {
    if (options_.answers != nullptr) *options_.answers << line << '\n' << std::flush;
}

}  // namespace zidolom
