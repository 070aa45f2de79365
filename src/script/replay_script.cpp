/*
 * Holds a script to what a game can replay, one command at a time in script order, since a load
 * seen earlier decides what may follow.
 */
#include "script/replay_script.h"

#include <string>

#include "script/script_error.h"
#include "script/script_reader.h"

namespace zidolom {

void GameScriptRules::check(const script::Command& command) {
    if (const char* word = script::notFromAGame(command)) {
        throw ScriptError(std::string("'") + word +
                          "' cannot come from a game, so it cannot be replayed");
    }
    if (const auto* load = std::get_if<script::Load>(&command)) {
        if (loaded_) throw ScriptError("'load' runs once");
        if (pictures_ == Pictures::Shipped && *load != script::Load{}) {
            throw ScriptError(
                "the game replays only with its own pictures: 'load' takes no options here");
        }
        // Set only after both checks, so a refused load does not count as loaded.
        loaded_ = true;
    } else if (script::needsGame(command) && !loaded_) {
        throw ScriptError("'load' must come first");
    }
}

void checkReplay(std::istream& in) {
    ScriptReader reader(in);
    GameScriptRules rules(GameScriptRules::Pictures::Shipped);
    // next stays outside the try because its errors already start with "line N: "; caught here
    // they would get it twice.
    while (const std::optional<ScriptLine> line = reader.next()) {
        try {
            rules.check(line->command);
        } catch (const ScriptError& error) {
            throw ScriptError(atLine(line->number, error.what()));
        }
    }
}

}  // namespace zidolom
