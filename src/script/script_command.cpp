#include "script/script_command.h"

#include <tuple>
#include <utility>

#include "engine/playfield.h"
#include "script/load_limits.h"
#include "script/script_error.h"
#include "script/script_words.h"

namespace zidolom::script {

namespace {

using Words = std::vector<std::string>;

void expectWords(const Words& words, size_t low, size_t high) {
    if (words.size() < low || words.size() > high) {
        throw ScriptError(zidolom::quoted(words[0]) + " takes " + std::to_string(low - 1) +
                          (high > low ? " to " + std::to_string(high - 1) : "") + " arguments");
    }
}

int parseCoordinate(const std::string& word) {
    return static_cast<int>(parseNumber(word, -32768, 32767));
}

// "WxH" as two sizes of at least one pixel.
std::pair<int, int> parseSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos)
        throw ScriptError("expected a size WxH, got " + zidolom::quoted(text));
    return {static_cast<int>(parseNumber(text.substr(0, x), 1, kMaxPictureSide)),
            static_cast<int>(parseNumber(text.substr(x + 1), 1, kMaxPictureSide))};
}

bool parseBallOrPaddle(const std::string& word) {
    if (word != "ball" && word != "paddle") {
        throw ScriptError("expected 'ball' or 'paddle', got " + zidolom::quoted(word));
    }
    return word == "ball";
}

Load parseLoad(const Words& words) {
    Load load;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("ball=", 0) == 0) {
            load.ball = static_cast<int>(parseNumber(word.substr(5), 1, kMaxBallSize));
        } else if (word.rfind("block=", 0) == 0) {
            std::tie(load.blockWidth, load.blockHeight) = parseSize(word.substr(6));
        } else if (word.rfind("paddle=", 0) == 0) {
            std::tie(load.paddleWidth, load.paddleHeight) = parseSize(word.substr(7));
        } else {
            throw ScriptError("unknown load option " + zidolom::quoted(word));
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
    if (words[2] != "show" && words[2] != "hide") {
        throw ScriptError("expected 'show' or 'hide', got " + zidolom::quoted(words[2]));
    }
    return {slot, words[2] == "show"};
}

Rand parseRand(const Words& words) {
    expectWords(words, 2, words.size());
    Rand rand;
    for (size_t i = 1; i < words.size(); ++i) rand.draws.push_back(parseDraw(words[i]));
    return rand;
}

Key parseKey(const Words& words) {
    expectWords(words, 3, 3);
    const auto code = static_cast<int16_t>(parseNumber(words[2], -32768, 32767));
    if (words[1] != "down" && words[1] != "up") {
        throw ScriptError("expected 'down' or 'up', got " + zidolom::quoted(words[1]));
    }
    return {words[1] == "down", code};
}

Tick parseTick(const Words& words) {
    expectWords(words, 2, 3);
    const long long count = words.size() == 3 ? parseNumber(words[2], 0, kMaxTicks) : 1;
    return {parseBallOrPaddle(words[1]) ? GameClock::Ball : GameClock::Paddle, count};
}

Menu parseMenu(const Words& words) {
    expectWords(words, 2, 3);
    const std::string& item = words[1];
    if (item == "level") {
        expectWords(words, 3, 3);
        return {Menu::Level, static_cast<int16_t>(parseNumber(words[2], 0, 2))};
    }
    expectWords(words, 2, 2);
    if (item == "new-game") return {Menu::NewGame};
    if (item == "sound") return {Menu::Sound};
    if (item == "high-score") return {Menu::HighScore};
    throw ScriptError("unknown menu command " + zidolom::quoted(item));
}

Store parseStore(const std::string& line) {
    const std::string rest = restAfterCommand(line);
    const size_t space = rest.find(' ');
    if (rest.empty() || space == 0) throw ScriptError("'store' takes a key and a value");
    return {rest.substr(0, space), space == std::string::npos ? "" : rest.substr(space + 1)};
}

// The most saves a refusal may let through first: a game saves at most a few
// times in one event.
constexpr long long kMostPassing = 1000;

// refuse-save COUNT [CAUSE] LOCATION: a first word of the location that names
// a cause and has more after it is the cause.
RefuseSave parseRefuseSave(const std::string& line) {
    const std::string rest = restAfterCommand(line);
    const size_t space = rest.find(' ');
    if (rest.empty() || space == 0) {
        throw ScriptError("'refuse-save' takes a count of saves and the store's location");
    }
    RefuseSave refusal{static_cast<int>(parseNumber(rest.substr(0, space), 0, kMostPassing)),
                       space == std::string::npos ? "" : rest.substr(space + 1)};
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
ForeignSave parseForeignSave(const std::string& line) {
    const std::string rest = restAfterCommand(line);
    const size_t space = rest.find(' ');
    const std::string change = space == std::string::npos ? "" : rest.substr(space + 1);
    const size_t keyEnd = change.find(' ');
    if (change.empty() || keyEnd == 0) {
        throw ScriptError("'foreign-save' takes a count of saves, a key and maybe a value");
    }
    const int passing = static_cast<int>(parseNumber(rest.substr(0, space), 0, kMostPassing));
    if (keyEnd == std::string::npos) return {passing, change, std::nullopt};
    return {passing, change.substr(0, keyEnd), change.substr(keyEnd + 1)};
}

Close parseClose(const Words& words) {
    expectWords(words, 3, 3);
    constexpr long long kReach = 1000000;
    return {static_cast<int32_t>(parseNumber(words[1], -kReach, kReach)),
            parseNumber(words[2], -kReach, kReach)};
}

using Refusal = SettingsStore::Refusal;

constexpr std::pair<Refusal, std::string_view> kRefusalWords[] = {
    {Refusal::FolderNotMade, "no-folder"},
    {Refusal::FolderNotWritable, "folder-read-only"},
    {Refusal::FileNotWritable, "file-read-only"},
    {Refusal::NotAFile, "not-a-file"},
    {Refusal::DiskFull, "disk-full"},
    {Refusal::Busy, "busy"},
};

}  // namespace

std::string_view refusalWord(SettingsStore::Refusal cause) {
    for (const auto& [refusal, word] : kRefusalWords) {
        if (refusal == cause) return word;
    }
    return "";
}

std::optional<SettingsStore::Refusal> refusalNamed(std::string_view word) {
    for (const auto& [refusal, name] : kRefusalWords) {
        if (name == word) return refusal;
    }
    return std::nullopt;
}

Command parse(const std::string& line) {
    const Words words = splitWords(line);
    if (words.empty()) throw ScriptError("empty command");
    const std::string& command = words[0];
    // A recording is mostly ticks and keys: they are looked for first.
    if (command == "tick") return parseTick(words);
    if (command == "key") return parseKey(words);
    if (command == "load") return parseLoad(words);
    if (command == "store") return parseStore(line);
    if (command == "refuse-save") return parseRefuseSave(line);
    if (command == "foreign-save") return parseForeignSave(line);
    if (command == "piece") return Piece{restAfterCommand(line)};
    if (command == "answer") return Answer{restAfterCommand(line)};
    if (command == "answer-cancel") {
        expectWords(words, 1, 1);
        return AnswerCancel{};
    }
    if (command == "answer-after") {
        expectWords(words, 1, 1);
        return AnswerAfter{};
    }
    if (command == "settings") return Settings{};
    if (command == "close") return parseClose(words);
    if (command == "set") {
        expectWords(words, 3, 3);
        return Set{words[1], words[2]};
    }
    if (command == "element") return parseElement(words);
    if (command == "brick") return parseBrick(words);
    if (command == "stamp") {
        expectWords(words, 3, 3);
        return Stamp{parseCoordinate(words[1]), parseCoordinate(words[2])};
    }
    if (command == "state") return State{};
    if (command == "rand") return parseRand(words);
    if (command == "menu") return parseMenu(words);
    throw ScriptError("unknown command " + zidolom::quoted(command));
}

const std::string* pieceableText(const Command& command) {
    if (const auto* store = std::get_if<Store>(&command)) return &store->value;
    if (const auto* refusal = std::get_if<RefuseSave>(&command)) return &refusal->location;
    if (const auto* save = std::get_if<ForeignSave>(&command))
        return save->value ? &*save->value : nullptr;
    if (const auto* typed = std::get_if<Answer>(&command)) return &typed->text;
    return nullptr;
}

std::string* pieceableText(Command& command) {
    return const_cast<std::string*>(pieceableText(std::as_const(command)));
}

bool needsGame(const Command& command) {
    return !std::holds_alternative<Load>(command) && !std::holds_alternative<Store>(command) &&
           !std::holds_alternative<RefuseSave>(command) &&
           !std::holds_alternative<ForeignSave>(command) &&
           !std::holds_alternative<Piece>(command) && !std::holds_alternative<Answer>(command) &&
           !std::holds_alternative<AnswerCancel>(command) &&
           !std::holds_alternative<Settings>(command) && !std::holds_alternative<Close>(command);
}

const char* notFromAGame(const Command& command) {
    if (std::holds_alternative<Set>(command)) return "set";
    if (std::holds_alternative<Element>(command)) return "element";
    if (std::holds_alternative<Brick>(command)) return "brick";
    if (std::holds_alternative<Stamp>(command)) return "stamp";
    if (std::holds_alternative<Close>(command)) return "close";
    return nullptr;
}

}  // namespace zidolom::script
