#include "script/script_lines.h"

#include <charconv>

namespace zidolom::script {

namespace {

std::string size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

const char* clockName(GameClock clock) {
    return clock == GameClock::Ball ? "ball" : "paddle";
}

}  // namespace

std::string line(const Load& load) {
    const Load shipped;
    std::string text = "load";
    if (load.ball != shipped.ball) text += " ball=" + std::to_string(load.ball);
    if (load.blockWidth != shipped.blockWidth || load.blockHeight != shipped.blockHeight) {
        text += " block=" + size(load.blockWidth, load.blockHeight);
    }
    if (load.paddleWidth != shipped.paddleWidth || load.paddleHeight != shipped.paddleHeight) {
        text += " paddle=" + size(load.paddleWidth, load.paddleHeight);
    }
    return text;
}

std::string line(const State&) {
    return "state";
}

std::string line(const Rand& rand) {
    std::string text = "rand";
    for (const float draw : rand.draws) {
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, draw);
        text += ' ';
        text.append(digits, written.ptr);
    }
    return text;
}

std::string line(const Key& key) {
    return std::string("key ") + (key.down ? "down " : "up ") + std::to_string(key.code);
}

std::string line(const Tick& tick) {
    return std::string("tick ") + clockName(tick.clock) + " " + std::to_string(tick.count);
}

std::string line(const Menu& menu) {
    switch (menu.item) {
        case Menu::NewGame:
            return "menu new-game";
        case Menu::Level:
            return "menu level " + std::to_string(menu.level);
        case Menu::HighScore:
            return "menu high-score";
        case Menu::Sound:
            return "menu sound";
    }
    return {};
}

std::string line(const Store& store) {
    return "store " + store.key + " " + store.value;
}

std::string line(const RefuseSave& refusal) {
    const std::string_view cause = refusalWord(refusal.cause);
    return "refuse-save " + std::to_string(refusal.passing) + " " +
           (cause.empty() ? "" : std::string(cause) + " ") + refusal.location;
}

std::string line(const ForeignSave& save) {
    const std::string change = std::to_string(save.passing) + " " + save.key;
    return "foreign-save " + change + (save.value ? " " + *save.value : "");
}

std::string line(const Piece& piece) {
    return "piece " + piece.text;
}

std::string line(const Answer& answer) {
    return "answer " + answer.text;
}

std::string line(const AnswerCancel&) {
    return "answer-cancel";
}

std::string line(const AnswerAfter&) {
    return "answer-after";
}

bool fitsOnALine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace zidolom::script
