#include "script/replay_script.h"

#include <string>

#include "script/script_error.h"
#include "script/script_reader.h"

namespace zidolom {

void ReplayCheck::check(const script::Command& command) {
    if (const char* word = script::notFromAGame(command)) {
        throw ScriptError(std::string("'") + word +
                          "' cannot come from a game, so it cannot be replayed");
    }
    if (const auto* load = std::get_if<script::Load>(&command)) {
        if (loaded_) throw ScriptError("'load' runs once");
        if (*load != script::Load{}) {
            throw ScriptError(
                "the game replays only with its own pictures: 'load' takes no options here");
        }
        loaded_ = true;
    } else if (script::needsGame(command) && !loaded_) {
        throw ScriptError("'load' must come first");
    }
}

void checkReplay(std::istream& in) {
    ScriptReader reader(in);
    ReplayCheck replay;
    for (std::string text; reader.next(text);) {
        try {
            replay.check(script::parse(text));
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(reader.lineNumber()) + ": " + error.what());
        }
    }
}

}  // namespace zidolom
