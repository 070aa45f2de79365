#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_reader.h"
#include "session/game_session.h"
#include "session/headless_stage.h"
#include "session/recording_check.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
#include "support/steady_player.h"
#include "support/text_script.h"

namespace zidolom {
namespace {

std::string readRecording(const std::string& name) {
    std::ifstream in(std::string(ZIDOLOM_RECORDINGS) + "/" + name + ".sim");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string steadyGame(int minutes) {
    LinesKept lines;
    recordSteadyPlay(minutes, lines);
    return lines.text();
}

RecordingCheck checked(const std::string& script) {
    std::istringstream in(script);
    return checkRecording(in, solidPictures());
}

// Everything a viewer could tell of a replay: the state line so far (the
// game, its clocks and what happened since the last state line), every
// stamp, the box the recorded player had open, the play time and its end.
struct Moment {
    std::string state;
    std::vector<uint32_t> stamps;
    RecordedBox box;
    long long playTime;
    bool ended;
    friend bool operator==(const Moment&, const Moment&) = default;
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << moment.playTime << " ms, box " << static_cast<int>(moment.box)
               << (moment.ended ? ", ended: " : ": ") << moment.state;
}

// A replay in the window of a script held in memory; with the check's
// snapshots, its jumps start from them.
struct Viewer {
    Viewer(const std::string& script, std::shared_ptr<const ReplaySnapshots> snapshots) {
        ReplayedPlay mode;
        mode.script = textScript(script);
        mode.snapshots = std::move(snapshots);
        mode.answers = &answers;
        session.emplace(window.stage(), window.player(), std::move(mode));
        session->load(solidPictures());
    }

    Moment at(long long ms) {
        EXPECT_TRUE(session->playTo(ms, false)) << ms;
        return now();
    }

    Moment now() const {
        const Playfield& field = session->game().playfield();
        return {
            session->stateSoFar(),
            {field.stamps(), field.stamps() + static_cast<size_t>(field.width()) * field.height()},
            session->recordedBox(),
            session->playTime(),
            session->replayEnded()};
    }

    FakeWindow window;
    std::ostringstream answers;
    std::optional<GameSession> session;
};

// Moments in the middle of a tick line of many ticks, and ones where the
// recorded player had a box open, found as the replay plays straight on.
struct Landmarks {
    std::vector<long long> midTickLines;
    std::vector<long long> boxOpen;
    std::vector<long long> newWall;
};

Landmarks landmarksOf(const std::string& script) {
    Landmarks found;
    HeadlessStage headless;
    ScriptRunner runner(headless.stage(), std::nullopt,
                        [](const script::Load& load) { return solidPictures(load); },
                        {.answers = nullptr, .keepLog = true, .replay = true});
    std::istringstream in(script);
    script::ScriptReader reader(in);
    BoxWatch boxes;
    int rows = 0;
    while (const std::optional<script::ScriptLine> line = reader.next()) {
        const long long before = runner.playTime();
        runner.run(line->command);
        boxes.note(line->command, runner.boxesOpened());
        const auto* tick = std::get_if<script::Tick>(&line->command);
        if (tick != nullptr && tick->count >= 20 && before > ReplaySnapshots::kFirstSpacingMs) {
            found.midTickLines.push_back((before + runner.playTime()) / 2);
        }
        if (boxes.open != RecordedBox::None) found.boxOpen.push_back(runner.playTime());
        if (runner.loaded() && runner.game().state().intRows != rows) {
            rows = runner.game().state().intRows;
            found.newWall.push_back(runner.playTime());
        }
    }
    return found;
}

// A few of them, spread over the game.
std::vector<long long> spread(std::vector<long long> all, std::size_t most) {
    std::vector<long long> some;
    for (std::size_t i = 0; i < all.size(); i += std::max<std::size_t>(1, all.size() / most)) {
        some.push_back(all[i]);
    }
    return some;
}

// The jumps: the landmarks, and moments drawn at random, each also just
// before and after a snapshot; played in a shuffled order, so the replay
// jumps back and forward from everywhere.
std::vector<long long> jumpsThrough(const std::string& script, long long length,
                                    const ReplaySnapshots& snapshots) {
    const Landmarks marks = landmarksOf(script);
    std::vector<long long> jumps = spread(marks.midTickLines, 8);
    for (const auto& more : {spread(marks.boxOpen, 6), spread(marks.newWall, 6)}) {
        jumps.insert(jumps.end(), more.begin(), more.end());
    }
    std::mt19937 dice(11);
    for (int i = 0; i < 24; ++i) jumps.push_back(static_cast<long long>(dice() % length));
    for (long long ms = 0; ms < length; ms += length / 5) {
        if (const ReplaySnapshot* before = snapshots.before(ms)) {
            jumps.push_back(before->playTime());
            jumps.push_back(before->playTime() + 1);
        }
    }
    jumps.push_back(0);
    jumps.push_back(length);
    jumps.push_back(length + 5000);
    std::shuffle(jumps.begin(), jumps.end(), dice);
    return jumps;
}

// The same moments of a replay played straight from its start, forward only.
std::vector<Moment> straight(const std::string& script, std::vector<long long> moments) {
    std::sort(moments.begin(), moments.end());
    Viewer viewer(script, nullptr);
    std::vector<Moment> seen;
    for (const long long ms : moments) seen.push_back(viewer.at(ms));
    return seen;
}

void expectJumpsLikeAStraightReplay(const std::string& script, const std::string& name) {
    const RecordingCheck check = checked(script);
    ASSERT_EQ(check.fault, "");
    ASSERT_TRUE(check.snapshots);
    ASSERT_GT(check.snapshots->count(), 2u) << name;
    const std::vector<long long> jumps = jumpsThrough(script, check.playTime, *check.snapshots);
    std::vector<long long> sorted = jumps;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<Moment> expected = straight(script, sorted);

    Viewer viewer(script, check.snapshots);
    for (const long long ms : jumps) {
        const auto place = std::lower_bound(sorted.begin(), sorted.end(), ms) - sorted.begin();
        ASSERT_EQ(viewer.at(ms), expected[static_cast<size_t>(place)]) << name << " at " << ms;
    }
    EXPECT_TRUE(viewer.window.cues.played.empty());
}

// A jump back or forward, which starts from a snapshot the check kept, lands
// on the same game, byte for byte, as a replay played straight from its start.
TEST(SnapshotJumps, LandOnTheGameAStraightReplayReaches) {
    for (const char* name : {"every_menu", "record_and_refused_save", "short_rally"}) {
        expectJumpsLikeAStraightReplay(readRecording(name), name);
    }
    expectJumpsLikeAStraightReplay(steadyGame(40), "a steady 40-minute game");
}

// Plays on as the window does, one real tick of each clock at a time,
// until the replay ends.
void playOnToItsEnd(Viewer& viewer) {
    GameSession& session = *viewer.session;
    for (int ticks = 0; ticks < 1'000'000 && !session.replayEnded(); ++ticks) {
        session.tick(GameClock::Paddle);
        session.tick(GameClock::Ball);
    }
}

// After a jump, the replay plays on at the window's pace to the same end,
// answering the same state lines as a straight replay does from that
// moment, and no state it meets differs.
TEST(SnapshotJumps, PlayOnToTheSameEnd) {
    const std::string script = steadyGame(12);
    const RecordingCheck check = checked(script);
    for (const long long ms : {check.playTime / 3, check.playTime * 2 / 3, 1500LL}) {
        Viewer jumped(script, check.snapshots);
        jumped.at(check.playTime);
        jumped.at(ms);
        jumped.answers.str({});
        bool differed = true;
        jumped.session->onReplayEnded([&differed](bool d) { differed = d; });
        Viewer straight(script, nullptr);
        straight.at(ms);
        straight.answers.str({});
        playOnToItsEnd(jumped);
        playOnToItsEnd(straight);
        EXPECT_EQ(jumped.now(), straight.now()) << ms;
        EXPECT_TRUE(jumped.now().ended);
        EXPECT_EQ(jumped.answers.str(), straight.answers.str()) << ms;
        EXPECT_NE(jumped.answers.str(), "");
        EXPECT_FALSE(differed);
    }
}

// What the check keeps stays bounded however long the game: when the
// snapshots would take more than their share, every other one goes and
// they are spaced twice as far, the first always kept.
TEST(ReplaySnapshots, StayWithinTheirMemoryAndEvenlySpread) {
    const std::string script = steadyGame(30);
    std::istringstream in(script);
    const RecordingCheck whole = checkRecording(in, solidPictures());
    ASSERT_TRUE(whole.snapshots);
    const std::size_t one = whole.snapshots->bytes() / whole.snapshots->count();

    for (const std::size_t share : {one * 8, one * 40}) {
        ReplaySnapshots kept(share);
        for (long long ms = 0; kept.count() < 1000 && ms < 30 * 60'000; ms += 10) {
            if (!kept.due(ms)) continue;
            ReplaySnapshot snapshot = *whole.snapshots->before(ms + 1);
            snapshot.runner.playTime = ms;
            kept.keep(std::move(snapshot));
            ASSERT_LE(kept.bytes(), share);
        }
        EXPECT_GE(kept.bytes(), share / 4);
        EXPECT_GT(kept.spacingMs(), ReplaySnapshots::kFirstSpacingMs);
        ASSERT_NE(kept.before(1), nullptr);
        EXPECT_EQ(kept.before(1)->playTime(), 0);
        EXPECT_EQ(kept.before(0), nullptr);
        // Evenly spread: from one to the next is never more than the spacing.
        long long last = 0;
        for (long long ms = 1; ms < 30 * 60'000; ms += 997) {
            const long long at = kept.before(ms)->playTime();
            EXPECT_LT(at, ms);
            EXPECT_LE(ms - at, kept.spacingMs() + 1000);
            EXPECT_GE(at, last);
            last = at;
        }
    }
}

// A check keeps snapshots only when it is given the pictures the replay
// plays on; they start at the game's load and are spaced by play time.
TEST(ReplaySnapshots, AreKeptFromTheLoadOnOnlyWhenAsked) {
    const std::string script = readRecording("record_and_refused_save");
    std::istringstream plain(script);
    EXPECT_FALSE(checkRecording(plain).snapshots);
    const RecordingCheck check = checked(script);
    ASSERT_TRUE(check.snapshots);
    EXPECT_EQ(check.snapshots->before(1)->playTime(), 0);
    EXPECT_EQ(check.snapshots->before(1)->place.lineNumber, 2);
    EXPECT_GE(check.snapshots->count(), static_cast<size_t>(check.playTime / 1000 / 2));
}

}  // namespace
}  // namespace zidolom
