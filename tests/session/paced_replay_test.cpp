#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "script/state_json.h"
#include "session/game_session.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/pace_keys.h"
#include "support/replay_ended.h"
#include "support/text_script.h"

namespace zidolom {
namespace {

struct Recording {
    std::string script;
    std::string closing;
};

// A real game of tests/recordings, with its closing comment.
Recording readRecording(const std::string& name) {
    std::ifstream in(std::string(ZIDOLOM_RECORDINGS) + "/" + name + ".sim");
    Recording recording;
    std::string last;
    for (std::string line; std::getline(in, line); last = line) recording.script += line + "\n";
    EXPECT_EQ(last.rfind("# {", 0), 0u) << name;
    recording.closing = last.substr(2);
    return recording;
}

// The viewer's keys by the millisecond they are pressed at: + faster, - slower,
// p pause or resume, e to the end.
using Keys = std::multimap<long, char>;

struct PacedReplay {
    std::vector<std::string> answers;
    long milliseconds = 0;
    // Whether the game stood still from each pause to its resuming.
    bool pausesHeld = true;
};

// The game as it stands, without taking what happened from the next state line.
std::string snapshot(const GameSession& session) {
    return script::stateJson(session.game(), {}, {}, {});
}

// Replays the script on clocks that tick on their periods, a millisecond at a
// time, pressing the keys at their times, until the replay ends.
PacedReplay replayAtPace(const std::string& script, const Keys& keys) {
    FakeWindow window;
    std::ostringstream answers;
    ReplayedPlay mode;
    mode.script = textScript(script);
    mode.answers = &answers;
    GameSession session(window.stage(), window.player(), std::move(mode));
    session.load(solidPictures());
    PacedReplay replay;
    std::string pausedAt;
    for (long& ms = replay.milliseconds; ms < 20'000'000 && !replayEnded(session); ++ms) {
        const auto [first, last] = keys.equal_range(ms);
        for (auto key = first; key != last; ++key) {
            ReplayPace& pace = *session.replayPace();
            if (key->second == 'p' && pace.paused())
                replay.pausesHeld &= snapshot(session) == pausedAt;
            pressPaceKey(pace, key->second);
            if (pace.paused()) pausedAt = snapshot(session);
        }
        for (const GameClock clock : {GameClock::Ball, GameClock::Paddle}) {
            const ClockReading timer =
                (clock == GameClock::Ball ? window.ballClock : window.paddleClock).reading();
            if (timer.running && timer.period && ms % *timer.period == 0) session.tick(clock);
        }
    }
    EXPECT_TRUE(replayEnded(session));
    std::istringstream lines(answers.str());
    for (std::string line; std::getline(lines, line);) replay.answers.push_back(line);
    return replay;
}

Keys atStart(const std::string& presses) {
    Keys keys;
    for (const char key : presses) keys.emplace(0, key);
    return keys;
}

// At every pace, and across pauses and changes of pace, a real game replays
// to exactly its closing comment; only the time it takes changes.
TEST(PacedReplay, EndsOnTheRecordedStateAtEveryPace) {
    struct Case {
        const char* name;
        Keys keys;
        // The time the replay takes against the recorded pace's, within a band.
        double fewest;
        double most;
    };
    const std::vector<Case> cases = {
        {"a quarter", atStart("--"), 3.9, 4.1},
        {"a half", atStart("-"), 1.95, 2.05},
        {"twice", atStart("+"), 0.48, 0.52},
        {"four times", atStart("++"), 0.24, 0.26},
        {"eight times", atStart("+++"), 0.12, 0.13},
        {"sixteen times", atStart("++++"), 0.058, 0.066},
        {"sixteen times with two pauses",
         {{0, '+'},
          {0, '+'},
          {0, '+'},
          {0, '+'},
          {300, 'p'},
          {1300, 'p'},
          {1500, 'p'},
          {1600, 'p'}},
         0.06,
         0.3},
        // Mostly at half the pace, once the speed has gone up and down while paused.
        {"speeds changed while paused",
         {{200, 'p'},
          {250, '+'},
          {260, '+'},
          {900, 'p'},
          {1200, '-'},
          {1400, '-'},
          {1500, '-'},
          {1900, 'p'},
          {2000, '-'},
          {2100, 'p'},
          {2500, '+'}},
         1.0,
         2.5},
        {"to the end after a while", {{1000, 'e'}}, 0.0, 0.2},
        {"to the end from a pause", {{0, '-'}, {400, 'p'}, {700, 'e'}}, 0.0, 0.15},
    };
    for (const char* name : {"short_rally", "every_menu", "record_and_refused_save"}) {
        const Recording recording = readRecording(name);
        const PacedReplay recorded = replayAtPace(recording.script, {});
        ASSERT_EQ(recorded.answers, std::vector<std::string>{recording.closing}) << name;
        for (const Case& c : cases) {
            const PacedReplay paced = replayAtPace(recording.script, c.keys);
            EXPECT_EQ(paced.answers, recorded.answers) << name << " at " << c.name;
            EXPECT_TRUE(paced.pausesHeld) << name << " at " << c.name;
            const double share = double(paced.milliseconds) / double(recorded.milliseconds);
            EXPECT_GE(share, c.fewest) << name << " at " << c.name;
            EXPECT_LE(share, c.most) << name << " at " << c.name;
        }
    }
}

// Played to the end, the rest goes in slices of real ticks, so the window
// paints between them; a pause keeps the game still however long it lasts.
TEST(PacedReplay, PlaysTheRestInSlicesAndHoldsStillWhilePaused) {
    const Recording recording = readRecording("record_and_refused_save");
    const PacedReplay atOnce = replayAtPace(recording.script, {{10, 'e'}});
    EXPECT_EQ(atOnce.answers, std::vector<std::string>{recording.closing});
    EXPECT_GT(atOnce.milliseconds, 30);
    EXPECT_LT(atOnce.milliseconds, 1000);
    const PacedReplay longPause = replayAtPace(recording.script, {{500, 'p'}, {100'000, 'p'}});
    EXPECT_TRUE(longPause.pausesHeld);
    EXPECT_GT(longPause.milliseconds, 100'000);
    EXPECT_EQ(longPause.answers, std::vector<std::string>{recording.closing});
}

}  // namespace
}  // namespace zidolom
