#include "script/game_script_rules.h"

#include <string>
#include <string_view>

#include "script/command_kinds.h"
#include "script/script_error.h"

namespace zidolom::script {

namespace {

// Every line of a long recording passes the checks: what they throw is made
// apart, so that they stay small enough to fold into check.
[[noreturn]] void refuse(const char* what) {
    throw ScriptError(what);
}

[[noreturn]] void refuseTooLong() {
    throw ScriptError("a text longer than " + std::to_string(script::kLongestText) + " bytes");
}

[[noreturn]] void refuseNotFromAGame(const script::Command& command) {
    throw ScriptError("'" + std::string(script::notFromAGame(command)) +
                      "' cannot come from a game, so it cannot be replayed");
}

// What a prompt can be asked by: a key, a menu or one tick.
bool asksOnce(const script::Command& command) {
    if (const auto* tick = std::get_if<script::Tick>(&command)) return tick->count == 1;
    return script::is(command, script::kPlayersOwn);
}

}  // namespace

void GameScriptRules::check(const script::Command& command) {
    if (!script::notFromAGame(command).empty()) refuseNotFromAGame(command);
    if (const auto* load = std::get_if<script::Load>(&command)) {
        checkLoad(*load);
    } else if (script::needsGame(command) && !loaded_) {
        refuse("'load' must come first");
    }
    checkPieces(command);
    checkAsked(command);
}

void GameScriptRules::checkLoad(const script::Load& load) {
    if (loaded_) refuse("'load' runs once");
    if (pictures_ == Pictures::Shipped && load != script::Load{}) {
        refuse("the game replays only with its own pictures: 'load' takes no options here");
    }
    loaded_ = true;
}

void GameScriptRules::checkPieces(const script::Command& command) {
    if (const auto* piece = std::get_if<script::Piece>(&command)) {
        if (pieceBytes_ + piece->text.size() > script::kLongestText) refuseTooLong();
        pieceBytes_ += piece->text.size();
        return;
    }
    if (pieceBytes_ == 0) return;
    const std::string* text = script::pieceableText(command);
    if (text == nullptr) {
        refuse("'piece' must come before a store, refuse-save, foreign-save or answer");
    }
    if (pieceBytes_ + text->size() > script::kLongestText) refuseTooLong();
    pieceBytes_ = 0;
}

void GameScriptRules::checkAsked(const script::Command& command) {
    if (std::holds_alternative<script::Piece>(command)) return;
    if (answerAfter_ && !asksOnce(command)) {
        refuse("'answer-after' must come just before a key, a menu or one tick");
    }
    answerAfter_ = std::holds_alternative<script::AnswerAfter>(command);
}

}  // namespace zidolom::script
