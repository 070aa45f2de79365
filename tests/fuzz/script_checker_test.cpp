#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/high_scores.h"
#include "script/line_words.h"
#include "script/script_reader.h"
#include "script_checker.h"

namespace zidolom {
namespace {

// Runs a script through the checker up to its first bad line; the rules it broke.
std::vector<std::string> checkScript(std::istream& script, ScriptChecker& checker) {
    std::vector<std::string> broken;
    script::ScriptReader reader(script);
    try {
        while (const std::optional<script::ScriptLine> line = reader.next()) {
            for (const std::string& rule : checker.run(line->text)) {
                broken.push_back(line->text + ": " + rule);
            }
        }
    } catch (const script::ScriptError&) {
        // The simulator stops at a bad line, and so does the script.
    }
    return broken;
}

TEST(ScriptCheckerTest, EveryRegressionScriptKeepsTheRules) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZIDOLOM_SIM_SCRIPTS)) {
        if (entry.path().extension() != ".sim") continue;
        std::ifstream script(entry.path());
        ScriptChecker checker;
        EXPECT_EQ(checkScript(script, checker), std::vector<std::string>{}) << entry.path();
        ++scripts;
    }
    EXPECT_GT(scripts, 0) << "no scripts in " << ZIDOLOM_SIM_SCRIPTS;
}

TEST(ScriptCheckerTest, WholeGamesKeepTheRules) {
    // Five serves with the paddle standing still: every ball falls past it
    // after knocking out bricks, and the game ends with a record.
    std::stringstream first;
    first << "load\nanswer   Ana  \n";
    for (const char* draws : {"0.1 0.9", "0.9 0.1", "0.5 0.5", "0.2 0.6", "0.7 0.2"}) {
        first << "rand " << draws << "\nkey down 13\ntick paddle 3\ntick ball 3000\n";
    }
    ScriptChecker checker;
    EXPECT_EQ(checkScript(first, checker), std::vector<std::string>{});
    const Simulator& played = checker.simulator();
    EXPECT_EQ(played.game()->state().intBalls, 0);
    EXPECT_EQ(checker.promptsShown(), 1);
    EXPECT_EQ(played.store().section(HighScores::kApplication, HighScores::kSection).at("Igrač1"),
              "Ana");

    // A second game with the paddle parked at the left.
    std::stringstream second;
    second << "menu new-game\nkey down 37\ntick paddle 80\nkey up 37\n";
    for (int serve = 0; serve < 5; ++serve) second << "key down 13\ntick ball 3000\ntick paddle\n";
    second << "menu high-score\n";
    EXPECT_EQ(checkScript(second, checker), std::vector<std::string>{});
    EXPECT_EQ(played.game()->state().intBalls, 0);
}

TEST(ScriptCheckerTest, WritingTheStateDirectlyEndsTheChecks) {
    ScriptChecker checker;
    EXPECT_EQ(checker.run("load"), std::vector<std::string>{});
    EXPECT_FALSE(checker.handMade());
    // Five balls and a score of seven no wall can give: the script's own making.
    EXPECT_EQ(checker.run("set lngScore 7"), std::vector<std::string>{});
    EXPECT_TRUE(checker.handMade());
    EXPECT_EQ(checker.run("tick ball"), std::vector<std::string>{});
}

TEST(ScriptCheckerTest, AStateLineHeldForAnAwaitedEventIsNoFault) {
    // The ball never flies, so the event answer-after awaits never plays and
    // the state line after it is held: it answers nothing yet.
    ScriptChecker checker;
    for (const char* line : {"load", "answer-after", "tick ball", "state"}) {
        EXPECT_EQ(checker.run(line), std::vector<std::string>{}) << line;
    }
    EXPECT_TRUE(checker.handMade());
}

TEST(ScriptCheckerTest, CommandKindsFromTheirWords) {
    const std::vector<std::pair<std::string, CommandKind>> cases = {
        {"key down 13", CommandKind::Serve},
        {"key down 013", CommandKind::Serve},
        {"key up 13", CommandKind::Other},
        {"key down 37", CommandKind::Other},
        {"key down x", CommandKind::Other},
        {"tick ball 40", CommandKind::BallTick},
        {"tick ball", CommandKind::BallTick},
        {"tick paddle 4", CommandKind::Other},
        {"menu new-game", CommandKind::NewGame},
        {"menu level 0", CommandKind::Other},
        {"store Igrač1 Ana", CommandKind::StoreEdit},
        {"state", CommandKind::Other},
    };
    for (const auto& [command, kind] : cases) {
        EXPECT_EQ(commandKind(script::splitWords(command)), kind) << command;
    }
}

}  // namespace
}  // namespace zidolom
