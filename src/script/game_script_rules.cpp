/*
 * Checks a game's script one command at a time, throwing ScriptError at the first that cannot
 * stand where it is. check must see every command once and in script order, because whether a load
 * ran, how many piece bytes wait and whether answer-after came last are carried from one call to
 * the next.
 */
#include "script/game_script_rules.h"

#include <string>
#include <string_view>

#include "script/command_kinds.h"
#include "script/script_error.h"

namespace zidolom {

namespace {

std::string tooLong() {
    return "a text longer than " + std::to_string(script::kLongestText) + " bytes";
}

// What a prompt can be asked by: a key, a menu or one tick.
bool asksOnce(const script::Command& command) {
    if (const auto* tick = std::get_if<script::Tick>(&command)) return tick->count == 1;
    return std::holds_alternative<script::Key>(command) ||
           std::holds_alternative<script::Menu>(command);
}

}  // namespace

void GameScriptRules::check(const script::Command& command) {
    if (const std::string_view word = script::notFromAGame(command); !word.empty()) {
        throw ScriptError("'" + std::string(word) +
                          "' cannot come from a game, so it cannot be replayed");
    }
    if (const auto* load = std::get_if<script::Load>(&command)) {
        checkLoad(*load);
    } else if (script::needsGame(command) && !loaded_) {
        throw ScriptError("'load' must come first");
    }
    // A load comes through here too, so one that follows a waiting piece or an answer-after is
    // refused.
    checkPieces(command);
    checkAsked(command);
}

void GameScriptRules::checkLoad(const script::Load& load) {
    if (loaded_) throw ScriptError("'load' runs once");
    // Comparing with a default Load accepts a bare load line and refuses one whose options differ
    // from the defaults.
    if (pictures_ == Pictures::Shipped && load != script::Load{}) {
        throw ScriptError(
            "the game replays only with its own pictures: 'load' takes no options here");
    }
    loaded_ = true;
}

void GameScriptRules::checkPieces(const script::Command& command) {
    if (const auto* piece = std::get_if<script::Piece>(&command)) {
        if (pieceBytes_ + piece->text.size() > script::kLongestText) throw ScriptError(tooLong());
        pieceBytes_ += piece->text.size();
        return;
    }
    if (pieceBytes_ == 0) return;
    const std::string* text = script::pieceableText(command);
    if (text == nullptr) {
        throw ScriptError("'piece' must come before a store, refuse-save, foreign-save or answer");
    }
    // The closing text counts with its pieces: pieces of 60 and 30 bytes before a store of 20 need
    // a limit of at least 110.
    if (pieceBytes_ + text->size() > script::kLongestText) throw ScriptError(tooLong());
    pieceBytes_ = 0;
}

void GameScriptRules::checkAsked(const script::Command& command) {
    // A piece leaves the flag standing for the line it starts, so answer-after, piece, store is
    // refused at the store.
    if (std::holds_alternative<script::Piece>(command)) return;
    if (answerAfter_ && !asksOnce(command)) {
        throw ScriptError("'answer-after' must come just before a key, a menu or one tick");
    }
    // The key, menu or tick that was awaited clears the flag here. A second answer-after in a row
    // never gets this far, as it asks nothing itself.
    answerAfter_ = std::holds_alternative<script::AnswerAfter>(command);
}

}  // namespace zidolom
