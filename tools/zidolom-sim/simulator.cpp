#include "simulator.h"

#include <cstdio>

#include "engine/closing_path.h"
#include "engine/playfield.h"
#include "script/game_events.h"
#include "script/state_fields.h"
#include "script/state_json.h"

namespace zidolom {

namespace {

ClockReading readClock(const FakeClock& clock) {
    return {clock.isRunning(), clock.period()};
}

std::string fileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

Simulator::Simulator() = default;

Game& Simulator::game() {
    if (!fakes_) throw ScriptError("'load' must come first");
    return fakes_->game;
}

void Simulator::run(const std::string& line, std::string& out) {
    const script::Command command = script::parse(line);
    if (script::needsGame(command)) game();
    std::visit([&](const auto& parsed) { carry(parsed, out); }, command);
}

void Simulator::carry(const script::Load& load, std::string&) {
    if (fakes_) throw ScriptError("'load' runs once");
    fakes_ = std::make_unique<FakeGame>(records_, ".");
    fakes_->game.Form_Load(solidPictures(load.ball, load.blockWidth, load.blockHeight,
                                         load.paddleWidth, load.paddleHeight));
}

void Simulator::carry(const script::Set& set, std::string&) {
    setField(game().state(), set.field, set.value);
}

void Simulator::carry(const script::Element& element, std::string&) {
    if (element.ball) {
        game().playfield().placeBallElement(element.x, element.y);
    } else {
        game().playfield().movePaddleElement(element.x, element.y);
    }
}

void Simulator::carry(const script::Brick& brick, std::string&) {
    game().playfield().showBrick(brick.slot, brick.show);
}

void Simulator::carry(const script::Stamp& stamp, std::string& out) {
    const uint32_t pixel = game().playfield().stampAt(stamp.x, stamp.y);
    if (pixel == Playfield::kNoStamp) {
        out += "none\n";
        return;
    }
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%06x\n", static_cast<unsigned>(pixel & 0xFFFFFFu));
    out += colour;
}

void Simulator::carry(const script::Rand& rand, std::string&) {
    for (const float draw : rand.draws) fakes_->random.queue(draw);
}

void Simulator::carry(const script::Key& key, std::string&) {
    deliverKey(game(), key);
}

void Simulator::carry(const script::Tick& tick, std::string&) {
    for (long long i = 0; i < tick.count; ++i) {
        if (!deliverTick(game(), tick.clock)) return;
    }
}

void Simulator::carry(const script::Menu& menu, std::string&) {
    deliverMenu(game(), records_, menu);
}

void Simulator::carry(const script::Store& store, std::string&) {
    store_.SaveSetting(HighScores::kApplication, HighScores::kSection, store.key, store.value);
}

void Simulator::carry(const script::Answer& answer, std::string&) {
    prompt_.answer(answer.text);
}

void Simulator::carry(const script::AnswerCancel&, std::string&) {
    prompt_.cancel();
}

void Simulator::carry(const script::State&, std::string& out) {
    Happenings since;
    const std::vector<std::string>& played = fakes_->cues.played;
    for (size_t i = cuesReported_; i < played.size(); ++i)
        since.cues.push_back(fileName(played[i]));
    cuesReported_ = played.size();
    since.prompts = prompt_.shownCount() - promptsReported_;
    promptsReported_ = prompt_.shownCount();
    const auto& shown = messages_.shown();
    for (size_t i = messagesReported_; i < shown.size(); ++i) {
        since.messages.push_back({shown[i].title, shown[i].text});
    }
    messagesReported_ = shown.size();
    out += stateJson(game(), readClock(fakes_->ballClock), readClock(fakes_->paddleClock), since) +
           "\n";
}

// The closing show's path from a floor line and a starting top, in twips.
void Simulator::carry(const script::Close& close, std::string& out) {
    const ClosingTally tally = TallyClosingPath(close.floor, close.top);
    nlohmann::ordered_json path = nlohmann::ordered_json::object();
    path["down"] = tally.down;
    path["up"] = tally.up;
    path["drift"] = tally.drift;
    path["finalMoves"] = tally.finalMoves;
    path["finalTop"] = tally.finalTop;
    out += jsonLine(path) + "\n";
}

void Simulator::carry(const script::Settings&, std::string& out) {
    out += settingsJson(HighScores::kSection,
                        store_.section(HighScores::kApplication, HighScores::kSection)) +
           "\n";
}

}  // namespace zidolom
