#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "records/high_scores.h"
#include "session/game_session.h"
#include "session/recording_check.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
#include "support/replay_ended.h"
#include "support/save_setting.h"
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

// An hour and more of play: the recording holds a state line whenever much
// has happened, so none of its lines grows with the game, and it replays to
// its end, where zidolom-sim answers exactly the closing comment.
TEST(LongRecording, AnHourAndMoreOfPlayReplaysToItsEnd) {
    const std::string script = steadyGame(75);
    std::istringstream lines(script);
    int states = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), ScriptReader::kLongestLine / 4);
        states += line == "state";
    }
    EXPECT_GT(states, 10);

    const RecordingCheck checked = check(script);
    EXPECT_EQ(checked.fault, "");
    EXPECT_EQ(checked.difference, "");
    EXPECT_TRUE(checked.loaded);
    EXPECT_EQ(lastLine("\n" + simulated(script)), lastLine(script).substr(2));
}

// A closing state longer than any command may be, as a long name in the
// "Rekord" box makes it (and as a long game made it before state lines were
// written on the way): a comment, read past without holding it, and the
// replay is still held against it.
TEST(LongRecording, AClosingStateOfAnyLengthIsReadPast) {
    FakeWindow window;
    saveSetting(window.store, HighScores::kApplication, HighScores::kSection,
                HighScores::scoreKey(1), "900");
    saveSetting(window.store, HighScores::kApplication, HighScores::kSection,
                HighScores::nameKey(1), std::string(3 * ScriptReader::kLongestLine, 'A'));
    LinesKept lines;
    RecordedPlay mode;
    mode.recording = std::make_unique<PassedOnLines>(lines);
    GameSession session(window.stage(), window.player(), std::move(mode));
    session.load(solidPictures());
    session.menu({script::Menu::HighScore});
    session.closing();
    const std::string script = lines.text();
    ASSERT_EQ(lastLine(script).rfind("# {", 0), 0u);
    ASSERT_GT(lastLine(script).size(), 3 * ScriptReader::kLongestLine);

    const RecordingCheck checked = check(script);
    EXPECT_EQ(checked.fault, "");
    EXPECT_EQ(checked.difference, "");
    EXPECT_EQ(lastLine("\n" + simulated(script)), lastLine(script).substr(2));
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
