#include <gtest/gtest.h>

#include <sstream>

#include "script/replay_script.h"
#include "script/script_error.h"
#include "script/script_reader.h"

namespace zidolom {
namespace {

std::string errorOf(void (*read)(const std::string&), const std::string& script) {
    try {
        read(script);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}

void readWhole(const std::string& script) {
    std::istringstream in(script);
    readScript(in);
}

void readForReplay(const std::string& script) {
    std::istringstream in(script);
    checkReplay(in);
}

TEST(ScriptReader, HandsOutCommandLinesWithTheirNumbers) {
    std::istringstream in(
        "# heading\r\n\n   \t\n  load\r\n\t# indented comment\n\ttick ball 3\n"
        "answer   two  spaces  \r\nstate");
    ScriptReader reader(in);
    std::vector<std::pair<int, std::string>> seen;
    for (std::string text; reader.next(text);) seen.emplace_back(reader.lineNumber(), text);
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "load"}, {6, "tick ball 3"}, {7, "answer   two  spaces  "}, {8, "state"}};
    EXPECT_EQ(seen, expected);
}

TEST(ScriptReader, AWholeScriptNamesItsFirstBadLine) {
    std::istringstream in("load\n# fine\nkey down 13\n");
    const std::vector<ScriptLine> lines = readScript(in);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].number, 3);
    EXPECT_EQ(lines[1].command, script::Command(script::Key{true, 13}));
    EXPECT_EQ(errorOf(readWhole, "load\n\ntick ball x\nmenu level 9\n"),
              "line 3: expected a whole number from 0 to 100000000, got 'x'");
}

TEST(ReplayScript, RefusesWhatNoGameCanGiveNamingTheLine) {
    const std::pair<const char*, const char*> refused[] = {
        {"load\nset intBalls 9\n", "line 2: 'set' cannot come from a game"},
        {"load\n\nelement ball 1 1\n", "line 3: 'element' cannot come from a game"},
        {"load\nbrick 4 hide\n", "line 2: 'brick' cannot come from a game"},
        {"load\nstamp 1 1\n", "line 2: 'stamp' cannot come from a game"},
        {"close 8580 825\n", "line 1: 'close' cannot come from a game"},
        {"load ball=8\n", "line 1: the game replays only with its own pictures"},
        {"load\ntick ball\nload\n", "line 3: 'load' runs once"},
        {"store 0 5\nrand 0.5\nload\n", "line 2: 'load' must come first"},
        {"load\nmenu level 4\n", "line 2: expected a whole number from 0 to 2"},
    };
    for (const auto& [script, message] : refused) {
        const std::string error = errorOf(readForReplay, script);
        EXPECT_EQ(error.rfind(message, 0), 0u) << script << " gave: " << error;
    }
}

TEST(ReplayScript, TakesEveryPrefixOfAGame) {
    const std::string game =
        "# heading\nstore 1 250\nstore Igrač1 Ana\nanswer-cancel\nload\ntick paddle 40\n"
        "key down 39\ntick paddle 3\nrand 0.7 0.2\nkey down 13\ntick ball 12\nmenu high-score\n"
        "answer Ivo\ntick ball 1\nsettings\nstate\n# {}\n";
    std::istringstream lines(game);
    std::string prefix;
    EXPECT_EQ(errorOf(readForReplay, prefix), "no error");
    for (std::string line; std::getline(lines, line);) {
        prefix += line + "\n";
        EXPECT_EQ(errorOf(readForReplay, prefix), "no error") << prefix;
    }
}

}  // namespace
}  // namespace zidolom
