#include "script_checker.h"

#include <nlohmann/json.hpp>

#include "engine/key_codes.h"
#include "record_rules.h"
#include "records/high_scores.h"
#include "script/line_words.h"
#include "script/script_numbers.h"

namespace zidolom {

namespace {

// Besides set and brick: a store made to refuse or overtake saves breaks the
// record table's rules as the player's store would, and an event held for a
// later answer changes the game on the answer's line.
bool writesStateDirectly(const std::string& command) {
    return command == "set" || command == "brick" || command == "refuse-save" ||
           command == "foreign-save" || command == "answer-after";
}

// Whether a key code word is Enter's, as the simulator reads key codes.
bool isEnterCode(const std::string& word) {
    try {
        return script::parseNumber(word, -32768, 32767) == kKeyEnter;
    } catch (const script::ScriptError&) {
        return false;
    }
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The name prompts a state line lists.
int promptsIn(const std::string& stateLine) {
    return nlohmann::json::parse(stateLine).at("prompts").get<int>();
}

}  // namespace

CommandKind commandKind(const std::vector<std::string>& words) {
    const auto is = [&words](size_t index, const char* word) {
        return words.size() > index && words[index] == word;
    };
    if (is(0, "tick") && is(1, "ball")) return CommandKind::BallTick;
    if (is(0, "menu") && is(1, "new-game")) return CommandKind::NewGame;
    if (is(0, "store")) return CommandKind::StoreEdit;
    if (is(0, "key") && is(1, "down") && words.size() == 3 && isEnterCode(words[2])) {
        return CommandKind::Serve;
    }
    return CommandKind::Other;
}

int ScriptChecker::promptsShown() const {
    return promptsListed_ + promptsIn(simulator_.stateSoFar());
}

std::optional<PlaySnapshot> ScriptChecker::snapshot() const {
    const Game* game = simulator_.game();
    if (game == nullptr) return std::nullopt;
    return snapshotOf(*game,
                      simulator_.store().section(HighScores::kApplication, HighScores::kSection),
                      promptsShown());
}

std::vector<std::string> ScriptChecker::run(const std::string& command) {
    const std::vector<std::string> words = script::splitWords(command);
    const std::optional<PlaySnapshot> before = handMade_ ? std::nullopt : snapshot();
    std::string answers;
    simulator_.run(command, answers);
    if (!words.empty() && writesStateDirectly(words[0])) handMade_ = true;
    // After answer-after a state line may be held until the awaited event
    // plays, and nothing is checked past a hand-made line anyway.
    if (handMade_) return {};
    if (!words.empty() && words[0] == "state") promptsListed_ += promptsIn(answers);
    const std::optional<PlaySnapshot> after = snapshot();
    if (!after) return {};
    std::vector<std::string> broken = brokenStateRules(*after);
    if (before) {
        const CommandKind kind = commandKind(words);
        append(broken, brokenChangeRules(*before, *after, kind));
        append(broken, brokenRecordRules(*before, *after, kind));
    }
    return broken;
}

}  // namespace zidolom
