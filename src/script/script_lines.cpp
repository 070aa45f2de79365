#include "script/script_lines.h"

#include "script/command_kinds.h"
#include "script/command_words.h"
#include "script/draw_text.h"
#include "script/refusal_words.h"

namespace zidolom::script {

namespace {

std::string size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The command word and, after a space each, the rest of the line's words.
template <typename... Rest>
std::string words(std::string_view command, const Rest&... rest) {
    // The space goes in even before an empty argument: an empty store value still leaves one after
    // the key.
    std::string text(command);
    ((text += ' ', text += rest), ...);
    return text;
}

}  // namespace

std::string line(const Load& load) {
    const Load shipped;
    std::string text(kWord<Load>);
    const auto option = [&text](std::string_view name, const std::string& value) {
        ((text += ' ') += name) += value;
    };
    if (load.ball != shipped.ball) option(term::kBallOption, std::to_string(load.ball));
    if (load.blockWidth != shipped.blockWidth || load.blockHeight != shipped.blockHeight) {
        option(term::kBlockOption, size(load.blockWidth, load.blockHeight));
    }
    if (load.paddleWidth != shipped.paddleWidth || load.paddleHeight != shipped.paddleHeight) {
        option(term::kPaddleOption, size(load.paddleWidth, load.paddleHeight));
    }
    return text;
}

std::string line(const State&) {
    return std::string(kWord<State>);
}

std::string line(const Rand& rand) {
    std::string text(kWord<Rand>);
    for (const float draw : rand.draws) (text += ' ') += drawText(draw);
    return text;
}

std::string line(const Key& key) {
    return words(kWord<Key>, key.down ? term::kDown : term::kUp, std::to_string(key.code));
}

std::string line(const Tick& tick) {
    return words(kWord<Tick>, term::clock(tick.clock), std::to_string(tick.count));
}

std::string line(const Menu& menu) {
    const std::string item = words(kWord<Menu>, term::menuItem(menu.item));
    return menu.item == Menu::Level ? words(item, std::to_string(menu.level)) : item;
}

std::string line(const Store& store) {
    return words(kWord<Store>, store.key, store.value);
}

std::string line(const RefuseSave& refusal) {
    const std::string_view cause = refusalWord(refusal.cause);
    const std::string passing = std::to_string(refusal.passing);
    return cause.empty() ? words(kWord<RefuseSave>, passing, refusal.location)
                         : words(kWord<RefuseSave>, passing, cause, refusal.location);
}

std::string line(const ForeignSave& save) {
    const std::string change = words(kWord<ForeignSave>, std::to_string(save.passing), save.key);
    return save.value ? words(change, *save.value) : change;
}

std::string line(const Piece& piece) {
    return words(kWord<Piece>, piece.text);
}

std::string line(const Answer& answer) {
    return words(kWord<Answer>, answer.text);
}

std::string line(const AnswerCancel&) {
    return std::string(kWord<AnswerCancel>);
}

std::string line(const AnswerAfter&) {
    return std::string(kWord<AnswerAfter>);
}

std::string comment(std::string_view text) {
    return "# " + std::string(text);
}

std::array<std::string, 2> stateLines(std::string_view stateJson) {
    return {line(State{}), comment(stateJson)};
}

bool holdsAServe(std::string_view lines) {
    const std::string start = std::string(kWord<Rand>) + ' ';
    return lines.starts_with(start) || lines.find('\n' + start) != std::string_view::npos;
}

bool fitsOnALine(std::string_view text) {
    // The reader ends a line at \n and drops a \r just before it, so either could change the text.
    return text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace zidolom::script
