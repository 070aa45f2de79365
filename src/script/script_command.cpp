#include "script/script_command.h"

#include <tuple>
#include <utility>

#include "engine/difficulty.h"
#include "engine/playfield.h"
#include "script/command_kinds.h"
#include "script/command_words.h"
#include "script/line_words.h"
#include "script/load_limits.h"
#include "script/quoted_text.h"
#include "script/refusal_words.h"
#include "script/script_error.h"
#include "script/script_numbers.h"

namespace zidolom::script {

namespace {

[[noreturn]] void throwArgumentCount(const Words& words, size_t low, size_t high) {
    throw ScriptError(script::quoted(words[0]) + " takes " + std::to_string(low - 1) +
                      (high > low ? " to " + std::to_string(high - 1) : "") + " arguments");
}

// Asked of nearly every line: the message is made apart, so this folds into its caller.
inline void expectWords(const Words& words, size_t low, size_t high) {
    if (words.size() < low || words.size() > high) throwArgumentCount(words, low, high);
}

int parseCoordinate(std::string_view word) {
    return static_cast<int>(parseNumber(word, -32768, 32767));
}

// "WxH" as two sizes of at least one pixel.
std::pair<int, int> parseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        throw ScriptError("expected a size WxH, got " + script::quoted(text));
    return {static_cast<int>(parseNumber(text.substr(0, x), 1, kMaxPictureSide)),
            static_cast<int>(parseNumber(text.substr(x + 1), 1, kMaxPictureSide))};
}

[[noreturn]] void throwNotAClock(std::string_view word) {
    throw ScriptError("expected 'ball' or 'paddle', got " + script::quoted(word));
}

inline bool parseBallOrPaddle(std::string_view word) {
    if (word == term::kBall) return true;
    if (word != term::kPaddle) throwNotAClock(word);
    return false;
}

// The value after a load option's word, or nothing when the word is another option.
std::optional<std::string_view> optionValue(std::string_view word, std::string_view option) {
    if (!word.starts_with(option)) return std::nullopt;
    return word.substr(option.size());
}

Load parseLoad(const Words& words) {
    Load load;
    std::string_view rest = words.after(0);
    for (std::string_view word = takeWord(rest); !word.empty(); word = takeWord(rest)) {
        if (const auto ball = optionValue(word, term::kBallOption)) {
            load.ball = static_cast<int>(parseNumber(*ball, 1, kMaxBallSize));
        } else if (const auto block = optionValue(word, term::kBlockOption)) {
            std::tie(load.blockWidth, load.blockHeight) = parseSize(*block);
        } else if (const auto paddle = optionValue(word, term::kPaddleOption)) {
            std::tie(load.paddleWidth, load.paddleHeight) = parseSize(*paddle);
        } else {
            throw ScriptError("unknown load option " + script::quoted(word));
        }
    }
    return load;
}

Element parseElement(const Words& words) {
    expectWords(words, 4, 4);
    const int x = parseCoordinate(words[2]);
    const int y = parseCoordinate(words[3]);
    return {parseBallOrPaddle(words[1]), x, y};
}

Brick parseBrick(const Words& words) {
    expectWords(words, 3, 3);
    const int slot = static_cast<int>(parseNumber(words[1], 0, Playfield::kSlots - 1));
    if (words[2] != term::kShow && words[2] != term::kHide) {
        throw ScriptError("expected 'show' or 'hide', got " + script::quoted(words[2]));
    }
    return {slot, words[2] == term::kShow};
}

Rand parseRand(const Words& words) {
    expectWords(words, 2, words.size());
    Rand rand;
    rand.draws.reserve(words.size() - 1);
    std::string_view rest = words.after(0);
    for (std::string_view word = takeWord(rest); !word.empty(); word = takeWord(rest)) {
        rand.draws.push_back(parseDraw(word));
    }
    return rand;
}

Key parseKey(const Words& words) {
    expectWords(words, 3, 3);
    const auto code = static_cast<int16_t>(parseNumber(words[2], -32768, 32767));
    if (words[1] != term::kDown && words[1] != term::kUp) {
        throw ScriptError("expected 'down' or 'up', got " + script::quoted(words[1]));
    }
    return {words[1] == term::kDown, code};
}

Tick parseTick(const Words& words) {
    expectWords(words, 2, 3);
    // A missing count means one tick; 0 is allowed, and Replay passes such a line without a real
    // tick.
    const long long count = words.size() == 3 ? parseNumber(words[2], 0, kMaxTicks) : 1;
    return {parseBallOrPaddle(words[1]) ? GameClock::Ball : GameClock::Paddle, count};
}

Menu parseMenu(const Words& words) {
    expectWords(words, 2, 3);
    const std::optional<Menu::Item> item = term::menuItemNamed(words[1]);
    if (item == Menu::Level) {
        expectWords(words, 3, 3);
        return {Menu::Level, static_cast<int16_t>(parseNumber(words[2], 0, kLevelCount - 1))};
    }
    expectWords(words, 2, 2);
    if (!item) throw ScriptError("unknown menu command " + script::quoted(words[1]));
    return {*item};
}

Store parseStore(std::string_view line) {
    const std::string_view rest = restAfterCommand(line);
    const size_t space = rest.find(' ');
    if (rest.empty() || space == 0) throw ScriptError("'store' takes a key and a value");
    return {std::string(rest.substr(0, space)),
            std::string(space == std::string_view::npos ? "" : rest.substr(space + 1))};
}

// The most saves a refusal may let through first: a game saves at most a few
// times in one event.
constexpr long long kMostPassing = 1000;

// refuse-save COUNT [CAUSE] LOCATION: a first word of the location that names
// a cause and has more after it is the cause.
RefuseSave parseRefuseSave(std::string_view line) {
    const std::string_view rest = restAfterCommand(line);
    const size_t space = rest.find(' ');
    if (rest.empty() || space == 0) {
        throw ScriptError("'refuse-save' takes a count of saves and the store's location");
    }
    RefuseSave refusal{static_cast<int>(parseNumber(rest.substr(0, space), 0, kMostPassing)),
                       std::string(space == std::string_view::npos ? "" : rest.substr(space + 1))};
    const size_t causeEnd = refusal.location.find(' ');
    if (causeEnd != std::string::npos) {
        if (const auto cause = refusalNamed(std::string_view(refusal.location).substr(0, causeEnd));
            cause) {
            refusal.cause = *cause;
            refusal.location.erase(0, causeEnd + 1);
        }
    }
    return refusal;
}

// "N KEY VALUE", or "N KEY" for a key another game removed; single spaces
// between, as refuse-save's, since a value keeps its own spaces.
ForeignSave parseForeignSave(std::string_view line) {
    const std::string_view rest = restAfterCommand(line);
    const size_t space = rest.find(' ');
    const std::string_view change = space == std::string_view::npos ? "" : rest.substr(space + 1);
    const size_t keyEnd = change.find(' ');
    if (change.empty() || keyEnd == 0) {
        throw ScriptError("'foreign-save' takes a count of saves, a key and maybe a value");
    }
    const int passing = static_cast<int>(parseNumber(rest.substr(0, space), 0, kMostPassing));
    if (keyEnd == std::string_view::npos) return {passing, std::string(change), std::nullopt};
    return {passing, std::string(change.substr(0, keyEnd)), std::string(change.substr(keyEnd + 1))};
}

Close parseClose(const Words& words) {
    expectWords(words, 3, 3);
    constexpr long long kReach = 1000000;
    return {static_cast<int32_t>(parseNumber(words[1], -kReach, kReach)),
            parseNumber(words[2], -kReach, kReach)};
}

}  // namespace

Command parse(std::string_view line) {
    const Words words(line);
    if (words.empty()) throw ScriptError("empty command");
    const std::string_view command = words[0];
    // A recording is mostly ticks and keys: they are looked for first.
    if (command == kWord<Tick>) return parseTick(words);
    if (command == kWord<Key>) return parseKey(words);
    if (command == kWord<Load>) return parseLoad(words);
    if (command == kWord<Store>) return parseStore(line);
    if (command == kWord<RefuseSave>) return parseRefuseSave(line);
    if (command == kWord<ForeignSave>) return parseForeignSave(line);
    if (command == kWord<Piece>) return Piece{std::string(restAfterCommand(line))};
    if (command == kWord<Answer>) return Answer{std::string(restAfterCommand(line))};
    if (command == kWord<AnswerCancel>) {
        expectWords(words, 1, 1);
        return AnswerCancel{};
    }
    if (command == kWord<AnswerAfter>) {
        expectWords(words, 1, 1);
        return AnswerAfter{};
    }
    if (command == kWord<Settings>) return Settings{};
    if (command == kWord<Close>) return parseClose(words);
    if (command == kWord<Set>) {
        expectWords(words, 3, 3);
        return Set{std::string(words[1]), std::string(words[2])};
    }
    if (command == kWord<Element>) return parseElement(words);
    if (command == kWord<Brick>) return parseBrick(words);
    if (command == kWord<Stamp>) {
        expectWords(words, 3, 3);
        return Stamp{parseCoordinate(words[1]), parseCoordinate(words[2])};
    }
    if (command == kWord<State>) return State{};
    if (command == kWord<Rand>) return parseRand(words);
    if (command == kWord<Menu>) return parseMenu(words);
    throw ScriptError("unknown command " + script::quoted(command));
}

}  // namespace zidolom::script
