#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "session/recording_check.h"
#include "support/simulated.h"

namespace zidolom {
namespace {

RecordingCheck check(const std::string& script) {
    std::istringstream in(script);
    return checkRecording(in);
}

constexpr char kServed[] = "load\nmenu level 2\nrand 0.7 0.2\nkey down 13\ntick ball 400\n";

// The script closed on its state as a recording closes: a state line and the state as a comment.
std::string closed(const std::string& script) {
    return script + "state\n# " + simulated(script + "state\n");
}

// Where a replay ends is the game's, never what a comment claims.
TEST(RecordingCheck, TellsWhereTheReplayEnds) {
    const RecordingCheck played = check(kServed);
    ASSERT_TRUE(played.loaded);
    EXPECT_EQ(played.level, 2);
    EXPECT_EQ(played.balls, 4);
    EXPECT_EQ(played.score, check(closed(kServed)).score);
    EXPECT_EQ(check("load\nmenu level 1\n").level, 1);
    EXPECT_EQ(check("load\n").balls, 5);
    EXPECT_FALSE(check("").loaded);
}

// Only a state written after the last state line, and reached there, closes a recording.
TEST(RecordingCheck, TellsWhetherItEndsOnItsOwnState) {
    const std::string whole = closed(kServed);
    ASSERT_TRUE(check(whole).difference.empty());
    const struct {
        std::string script;
        bool endsOnItsState;
    } cases[] = {
        {whole, true},
        {whole + "# a comment after it\n", true},
        {kServed, false},
        {std::string(kServed) + "state\n", false},
        {std::string(kServed) + "state\n# not json\n", false},
        {std::string(kServed) + "state\n# {\"lngScore\":0,\n", false},
        {whole + "tick ball 1\n", false},
        {whole + "state\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check(c.script).endsOnItsState, c.endsOnItsState) << c.script;
    }
}

}  // namespace
}  // namespace zidolom
