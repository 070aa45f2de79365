#include "script/replay_script.h"

#include <string>

#include "script/script_error.h"

namespace zidolom {

namespace {

void check(const script::Command& command, bool& loaded) {
    if (const char* word = script::notFromAGame(command)) {
        throw ScriptError(std::string("'") + word +
                          "' cannot come from a game, so it cannot be replayed");
    }
    if (const auto* load = std::get_if<script::Load>(&command)) {
        if (loaded) throw ScriptError("'load' runs once");
        if (*load != script::Load{})
            throw ScriptError(
                "the game replays only with its own pictures: 'load' takes no options here");
        loaded = true;
    } else if (script::needsGame(command) && !loaded) {
        throw ScriptError("'load' must come first");
    }
}

}  // namespace

std::vector<ScriptLine> readReplay(std::istream& in) {
    std::vector<ScriptLine> lines = readScript(in);
    bool loaded = false;
    for (const ScriptLine& line : lines) {
        try {
            check(line.command, loaded);
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(line.number) + ": " + error.what());
        }
    }
    return lines;
}

}  // namespace zidolom
