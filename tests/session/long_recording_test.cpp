#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "session/game_events.h"
#include "session/game_session.h"
#include "session/recording_check.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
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
        EXPECT_LE(line.size(), script::ScriptReader::kLongestLine / 4);
        states += line == "state";
    }
    EXPECT_GT(states, 10);

    const RecordingCheck checked = check(script);
    EXPECT_EQ(checked.fault, "");
    EXPECT_EQ(checked.difference, "");
    EXPECT_TRUE(checked.loaded);
    EXPECT_EQ(lastLine("\n" + simulated(script)), lastLine(script).substr(2));
}

// The recording without its state lines and their comments.
std::string withoutStates(const std::string& script) {
    std::istringstream lines(script);
    std::string kept;
    bool afterState = false;
    for (std::string line; std::getline(lines, line);) {
        const bool stateComment = afterState && line.rfind("# {", 0) == 0;
        afterState = line == "state";
        if (!afterState && !stateComment) kept += line + "\n";
    }
    return kept;
}

// A run kept by the version before, which wrote no state line on the way: its
// closing comment lists every cue of an hour's play, longer than any command
// may be. That version closed a run with what zidolom-sim answers for it, so
// it is made here from a long game's recording the same way. The comment is
// read past without holding it, and the replay is still held against it.
TEST(LongRecording, ARunWhoseClosingStateIsLongerThanALineReplays) {
    std::string run = withoutStates(steadyGame(75)) + "state\n";
    const std::string closing = lastLine("\n" + simulated(run));
    ASSERT_GT(closing.size(), script::ScriptReader::kLongestLine);
    run += "# " + closing + "\n";

    const RecordingCheck checked = check(run);
    EXPECT_EQ(checked.fault, "");
    EXPECT_EQ(checked.difference, "");
    EXPECT_EQ(lastLine("\n" + simulated(run)), closing);
}

// The text of the script's line with that number, counting from 1.
std::string lineNumbered(const std::string& script, int number) {
    std::istringstream lines(script);
    std::string line;
    for (int i = 0; i < number; ++i) std::getline(lines, line);
    return line;
}

// Draws changed by hand make another game: the replay says at the first state
// the recording wrote that is no longer reached, naming the first field that
// differs; a short game has only its closing one.
TEST(LongRecording, ChangedDrawsAreToldAtTheFirstStateNoLongerReached) {
    for (const int minutes : {1, 5}) {
        const std::string script = steadyGame(minutes);
        ASSERT_EQ(check(script).difference, "");
        const std::string changed =
            std::regex_replace(script, std::regex("\nrand [^\n]*"), "\nrand 0.999 0.999");
        ASSERT_NE(changed, script);

        const RecordingCheck checked = check(changed);
        EXPECT_EQ(checked.fault, "");
        std::smatch told;
        ASSERT_TRUE(std::regex_match(checked.difference, told,
                                     std::regex("line ([0-9]+): the game no longer plays as "
                                                "recorded: '[A-Za-z]+' differs from the state "
                                                "written here")))
            << checked.difference;
        EXPECT_EQ(lineNumbered(changed, std::stoi(told[1]) - 1), "state");
        const bool closing =
            told[1] == std::to_string(std::count(changed.begin(), changed.end(), '\n'));
        EXPECT_EQ(closing, minutes == 1) << minutes;
    }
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
    // Both clocks tick, as the window's do, until the replay ends and a while after.
    for (int tick = 0; tick < 4 * kTicksAMinute && told.empty(); ++tick) {
        if (clockRuns(session.game(), GameClock::Ball)) session.tick(GameClock::Ball);
        session.tick(GameClock::Paddle);
    }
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
