#include "simulator.h"

#include <cstdio>

#include "engine/closing_path.h"
#include "engine/playfield.h"
#include "json_writer.h"
#include "load_limits.h"
#include "script_words.h"
#include "state_fields.h"

namespace zidolom {

namespace {

void expectWords(const std::vector<std::string>& words, size_t low, size_t high) {
    if (words.size() < low || words.size() > high) {
        throw ScriptError(quoted(words[0]) + " takes " + std::to_string(low - 1) +
                          (high > low ? " to " + std::to_string(high - 1) : "") + " arguments");
    }
}

// "WxH" as two sizes of at least one pixel.
std::pair<int, int> parseSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) throw ScriptError("expected a size WxH, got " + quoted(text));
    return {static_cast<int>(parseNumber(text.substr(0, x), 1, kMaxPictureSide)),
            static_cast<int>(parseNumber(text.substr(x + 1), 1, kMaxPictureSide))};
}

void writeClock(JsonWriter& json, const char* name, const FakeClock& clock) {
    json.key(name).beginObject().key("running").boolean(clock.isRunning()).key("period");
    clock.period() ? json.number(*clock.period()) : json.null();
    json.endObject();
}

void writePicture(JsonWriter& json, Picture picture) {
    if (picture == Picture::Brick) {
        json.string("brick");
    } else {
        json.number(static_cast<int>(picture) - 1);
    }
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
    const Words words = splitWords(line);
    // A line of nothing but form feeds and the like is as blank as an empty one.
    if (words.empty()) return;
    const std::string& command = words[0];
    if (command == "load") return load(words);
    if (command == "store") {
        const std::string rest = restAfterCommand(line);
        const size_t space = rest.find(' ');
        if (rest.empty() || space == 0) throw ScriptError("'store' takes a key and a value");
        const std::string key = rest.substr(0, space);
        const std::string value = space == std::string::npos ? "" : rest.substr(space + 1);
        store_.SaveSetting(HighScores::kApplication, HighScores::kSection, key, value);
        return;
    }
    if (command == "answer") return prompt_.answer(restAfterCommand(line));
    if (command == "answer-cancel") {
        expectWords(words, 1, 1);
        return prompt_.cancel();
    }
    if (command == "settings") return settings(out);
    if (command == "close") return close(words, out);
    game();
    if (command == "set") return set(words);
    if (command == "element") return element(words);
    if (command == "brick") return brick(words);
    if (command == "stamp") return stamp(words, out);
    if (command == "state") return state(out);
    if (command == "rand") return rand(words);
    if (command == "key") return key(words);
    if (command == "tick") return tick(words);
    if (command == "menu") return menu(words);
    throw ScriptError("unknown command " + quoted(command));
}

void Simulator::load(const Words& words) {
    if (fakes_) throw ScriptError("'load' runs once");
    int ball = 6;
    std::pair<int, int> block{31, 23};
    std::pair<int, int> paddle{34, 6};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("ball=", 0) == 0) {
            ball = static_cast<int>(parseNumber(word.substr(5), 1, kMaxBallSize));
        } else if (word.rfind("block=", 0) == 0) {
            block = parseSize(word.substr(6));
        } else if (word.rfind("paddle=", 0) == 0) {
            paddle = parseSize(word.substr(7));
        } else {
            throw ScriptError("unknown load option " + quoted(word));
        }
    }
    fakes_ = std::make_unique<FakeGame>(records_, ".");
    fakes_->game.Form_Load(
        solidPictures(ball, block.first, block.second, paddle.first, paddle.second));
}

void Simulator::set(const Words& words) {
    expectWords(words, 3, 3);
    setField(game().state(), words[1], words[2]);
}

void Simulator::element(const Words& words) {
    expectWords(words, 4, 4);
    const int x = static_cast<int>(parseNumber(words[2], -32768, 32767));
    const int y = static_cast<int>(parseNumber(words[3], -32768, 32767));
    if (words[1] == "ball") {
        game().playfield().placeBallElement(x, y);
    } else if (words[1] == "paddle") {
        game().playfield().movePaddleElement(x, y);
    } else {
        throw ScriptError("expected 'ball' or 'paddle', got " + quoted(words[1]));
    }
}

void Simulator::brick(const Words& words) {
    expectWords(words, 3, 3);
    const int slot = static_cast<int>(parseNumber(words[1], 0, Playfield::kSlots - 1));
    if (words[2] != "show" && words[2] != "hide") {
        throw ScriptError("expected 'show' or 'hide', got " + quoted(words[2]));
    }
    game().playfield().showBrick(slot, words[2] == "show");
}

void Simulator::stamp(const Words& words, std::string& out) {
    expectWords(words, 3, 3);
    const int x = static_cast<int>(parseNumber(words[1], -32768, 32767));
    const int y = static_cast<int>(parseNumber(words[2], -32768, 32767));
    const uint32_t pixel = game().playfield().stampAt(x, y);
    if (pixel == Playfield::kNoStamp) {
        out += "none\n";
        return;
    }
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%06x\n", static_cast<unsigned>(pixel & 0xFFFFFFu));
    out += colour;
}

void Simulator::rand(const Words& words) {
    expectWords(words, 2, words.size());
    for (size_t i = 1; i < words.size(); ++i) fakes_->random.queue(parseDraw(words[i]));
}

void Simulator::key(const Words& words) {
    expectWords(words, 3, 3);
    const auto code = static_cast<int16_t>(parseNumber(words[2], -32768, 32767));
    if (words[1] == "down") {
        game().Form_KeyDown(code);
    } else if (words[1] == "up") {
        game().Form_KeyUp(code);
    } else {
        throw ScriptError("expected 'down' or 'up', got " + quoted(words[1]));
    }
}

void Simulator::tick(const Words& words) {
    expectWords(words, 2, 3);
    const long long count = words.size() == 3 ? parseNumber(words[2], 0, 100000000) : 1;
    const bool ball = words[1] == "ball";
    if (!ball && words[1] != "paddle") {
        throw ScriptError("expected 'ball' or 'paddle', got " + quoted(words[1]));
    }
    const FakeClock& clock = ball ? fakes_->ballClock : fakes_->paddleClock;
    for (long long i = 0; i < count && clock.isRunning(); ++i) {
        ball ? game().BallTimer_Timer() : game().PaddleTimer_Timer();
    }
}

void Simulator::menu(const Words& words) {
    expectWords(words, 2, 3);
    const std::string& item = words[1];
    if (item == "level") {
        expectWords(words, 3, 3);
        return game().mnuLevel_Click(static_cast<int16_t>(parseNumber(words[2], 0, 2)));
    }
    expectWords(words, 2, 2);
    if (item == "new-game") return game().mnuNewGame_Click();
    if (item == "sound") return game().mnuSound_Click();
    if (item == "high-score") return records_.ShowHighScores(game().state());
    throw ScriptError("unknown menu command " + quoted(item));
}

void Simulator::state(std::string& out) {
    const Game& g = game();
    const Playfield& field = g.playfield();
    const Controls& controls = g.controls();
    JsonWriter json;
    json.beginObject();
    writeFields(json, g.state());
    json.key("picBall")
        .beginArray()
        .number(field.picBall().left)
        .number(field.picBall().top)
        .endArray();
    json.key("picPaddle")
        .beginArray()
        .number(field.picPaddle().left)
        .number(field.picPaddle().top)
        .endArray();
    json.key("visible").beginArray();
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        if (field.brick(slot).visible) json.number(slot);
    }
    json.endArray();
    writeClock(json, "BallTimer", fakes_->ballClock);
    writeClock(json, "PaddleTimer", fakes_->paddleClock);
    json.key("lblScore").string(controls.lblScore);
    json.key("lblBallsLeft").string(controls.lblBallsLeft);
    json.key("mnuLevelMain")
        .beginObject()
        .key("enabled")
        .boolean(controls.mnuLevelMainEnabled)
        .endObject();
    json.key("mnuLevel").beginArray();
    for (const bool checked : controls.mnuLevelChecked) json.boolean(checked);
    json.endArray();
    json.key("picture").beginArray();
    for (int slot = 0; slot < g.state().intRows * 20; ++slot)
        writePicture(json, field.brick(slot).picture);
    json.endArray();
    json.key("mnuSound").boolean(controls.mnuSoundChecked != 0);
    json.key("cues").beginArray();
    const std::vector<std::string>& played = fakes_->cues.played;
    for (size_t i = cuesReported_; i < played.size(); ++i) json.string(fileName(played[i]));
    cuesReported_ = played.size();
    json.endArray();
    json.key("prompts").number(prompt_.shownCount() - promptsReported_);
    promptsReported_ = prompt_.shownCount();
    json.key("messages").beginArray();
    const auto& shown = messages_.shown();
    for (size_t i = messagesReported_; i < shown.size(); ++i) {
        json.beginObject()
            .key("title")
            .string(shown[i].title)
            .key("text")
            .string(shown[i].text)
            .endObject();
    }
    messagesReported_ = shown.size();
    json.endArray();
    json.endObject();
    out += json.text() + "\n";
}

// The closing show's path from a floor line and a starting top, in twips.
void Simulator::close(const Words& words, std::string& out) {
    expectWords(words, 3, 3);
    constexpr long long kReach = 1000000;
    const auto floor = static_cast<int32_t>(parseNumber(words[1], -kReach, kReach));
    const long long top = parseNumber(words[2], -kReach, kReach);
    const ClosingTally tally = TallyClosingPath(floor, top);
    JsonWriter json;
    json.beginObject()
        .key("down")
        .number(tally.down)
        .key("up")
        .number(tally.up)
        .key("drift")
        .number(tally.drift)
        .key("finalMoves")
        .number(tally.finalMoves)
        .key("finalTop")
        .number(tally.finalTop)
        .endObject();
    out += json.text() + "\n";
}

void Simulator::settings(std::string& out) {
    JsonWriter json;
    json.beginObject().key(HighScores::kSection).beginObject();
    for (const auto& [key, value] :
         store_.section(HighScores::kApplication, HighScores::kSection)) {
        json.key(key).string(value);
    }
    json.endObject().endObject();
    out += json.text() + "\n";
}

}  // namespace zidolom
