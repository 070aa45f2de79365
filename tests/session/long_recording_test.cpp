#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "session/game_session.h"
#include "session/recording_check.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
#include "support/replay_ended.h"
#include "support/simulated.h"
#include "support/steady_player.h"
#include "support/text_script.h"

namespace zidolom {
namespace {

// The recording of a steady player's game of that many minutes.
std::string steadyGame(int minutes) {
    LinesKept lines;
    recordSteadyPlay(minutes, lines);
    EXPECT_TRUE(lines.stops.empty());
    return lines.text();
}

RecordingCheck check(const std::string& script) {
    std::istringstream in(script);
    return checkRecording(in);
}

std::string lastLine(const std::string& script) {
    const std::size_t start = script.rfind('\n', script.size() - 2) + 1;
    return script.substr(start, script.size() - start - 1);
}

// Past an hour of play the closing state's cues make a line longer than any
// command may be: it is a comment, read past without holding it, and the
// replay still holds its game against it.
TEST(LongRecording, AnHourAndMoreOfPlayReplaysToItsClosingState) {
    const std::string script = steadyGame(75);
    const std::string comment = lastLine(script);
    ASSERT_EQ(comment.rfind("# {", 0), 0u);
    ASSERT_GT(comment.size(), ScriptReader::kLongestLine);

    const RecordingCheck checked = check(script);
    EXPECT_EQ(checked.fault, "");
    EXPECT_EQ(checked.difference, "");
    EXPECT_TRUE(checked.loaded);
    const std::string answers = simulated(script);
    EXPECT_EQ(lastLine("\n" + answers), comment.substr(2));
}

// Draws changed by hand make another game: the replay says where the state
// the recording wrote is no longer reached, naming the first field that differs.
TEST(LongRecording, ChangedDrawsAreToldAtTheClosingState) {
    const std::string script = steadyGame(5);
    ASSERT_EQ(check(script).difference, "");
    const std::string changed =
        std::regex_replace(script, std::regex("\nrand [^\n]*"), "\nrand 0.999 0.999");
    ASSERT_NE(changed, script);
    const int closing = static_cast<int>(std::count(script.begin(), script.end(), '\n'));

    const RecordingCheck checked = check(changed);
    EXPECT_EQ(checked.fault, "");
    EXPECT_TRUE(std::regex_match(checked.difference,
                                 std::regex("line " + std::to_string(closing) +
                                            ": the game no longer plays as recorded: "
                                            "'[A-Za-z.]+' differs from the state written here")))
        << checked.difference;
}

// The game window's replay of the same changed recording says so once, when
// it gets there, and ends there.
TEST(LongRecording, TheWindowsReplayOfChangedDrawsSaysItOnce) {
    const std::string changed =
        std::regex_replace(steadyGame(2), std::regex("\nrand [^\n]*"), "\nrand 0.999 0.999");
    FakeWindow window;
    std::ostringstream answers;
    std::ostringstream errors;
    ReplayedPlay mode;
    mode.script = textScript(changed);
    mode.name = "changed.sim";
    mode.answers = &answers;
    mode.errors = &errors;
    GameSession session(window.stage(), window.player(), std::move(mode));
    std::vector<bool> told;
    session.onReplayEnded([&told](bool differed) { told.push_back(differed); });
    session.load(solidPictures());
    tickUntilEnded(session);
    for (int i = 0; i < 100; ++i) session.tick(GameClock::Paddle);

    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(std::regex_match(errors.str(),
                                 std::regex("zidolom: changed.sim: line [0-9]+: the game no longer "
                                            "plays as recorded: '[A-Za-z.]+' differs from the "
                                            "state written here; the replay ends here\n")))
        << errors.str();
}

}  // namespace
}  // namespace zidolom
