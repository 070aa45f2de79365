/*
 * Tests the rule checkers themselves: sound snapshots must come back with no broken rule, and
 * spoiled ones with the rule meant to catch them. The snapshots come from a Game driven through
 * fakes and are then altered by hand, so the game need not reach the impossible states itself.
 * RecordRulesTest builds on this with a pair of snapshots around the loss of a last ball, from
 * which its tests vary the record table, the prompts or the balls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play_rules.h"
#include "record_rules.h"
#include "support/counting_records.h"
#include "support/fake_game.h"

namespace zidolom {
namespace {

// Each case spoils one thing of a sound snapshot and names the rule that must catch it.
struct Spoil {
    const char* what;
    std::function<void(PlaySnapshot&)> spoil;
    // Part of the expected message, looked for by names, so it need not repeat the whole text.
    const char* rule;
};

class PlayRulesTest : public ::testing::Test {
  protected:
    void SetUp() override { fakes.game.Form_Load(solidPictures()); }

    // Passes an empty record table and no prompts; tests that need others set them on the copy.
    PlaySnapshot now() const { return snapshotOf(fakes.game, {}, 0); }

    // A served ball in flight, two ticks on.
    PlaySnapshot inFlight() {
        // Both values are queued ahead of key code 13, Enter, which serves the ball.
        fakes.random.queue(0.7f);
        fakes.random.queue(0.2f);
        fakes.game.Form_KeyDown(13);
        fakes.game.BallTimer_Timer();
        fakes.game.BallTimer_Timer();
        return now();
    }

    // True when at least one message contains the text. One spoiled value can break several rules,
    // so the others are let through.
    static bool names(const std::vector<std::string>& broken, const std::string& rule) {
        for (const std::string& one : broken) {
            if (one.find(rule) != std::string::npos) return true;
        }
        return false;
    }

    // Must stay above fakes, which is constructed from it.
    CountingRecords records;
    FakeGame fakes{records};
};

TEST_F(PlayRulesTest, SoundStatesBreakNoRule) {
    // Comparing with an empty vector, rather than asking for empty(), prints the broken rules when
    // the test fails.
    EXPECT_EQ(brokenStateRules(now()), std::vector<std::string>{});
    EXPECT_EQ(brokenStateRules(inFlight()), std::vector<std::string>{});
}

TEST_F(PlayRulesTest, EachSpoiledStateNamesItsRule) {
    // Some spoils break more than the rule they name: slot 280 also lies below the six-row wall.
    // The 7 stray points come to 7 - 420 = -413 when the first wall is taken off, so they match no
    // number of cleared walls.
    const std::vector<Spoil> spoils = {
        {"slot 280 shown", [](PlaySnapshot& s) { s.visible[280] = true; }, "slot 280 shows"},
        {"slot 281 shown", [](PlaySnapshot& s) { s.visible[281] = true; }, "slot 281 shows"},
        {"a brick below the wall", [](PlaySnapshot& s) { s.visible[6 * 20 + 3] = true; },
         "below the wall"},
        {"a brick gone without points", [](PlaySnapshot& s) { s.visible[5] = false; },
         "points of its hidden bricks"},
        {"a point too many",
         [](PlaySnapshot& s) {
             // Both scores rise together, so the points of cleared walls still come to 0 and it is
             // the sum over hidden bricks that no longer fits.
             ++s.state.lngScore;
             ++s.state.lngLevelScore;
         },
         "points of its hidden bricks"},
        {"a score beside the walls", [](PlaySnapshot& s) { s.state.lngScore += 7; },
         "cleared walls"},
        {"a second wall without the first cleared", [](PlaySnapshot& s) { s.state.intRows = 12; },
         "cleared walls"},
        {"six balls", [](PlaySnapshot& s) { s.state.intBalls = 6; }, "balls left outside"},
        {"minus one ball", [](PlaySnapshot& s) { s.state.intBalls = -1; }, "balls left outside"},
        {"probe past the slots", [](PlaySnapshot& s) { s.state.intBlockIndex = 282; },
         "probed slot"},
    };
    for (const Spoil& spoil : spoils) {
        // A fresh snapshot for each case, so that the spoils do not add up.
        PlaySnapshot snapshot = now();
        spoil.spoil(snapshot);
        EXPECT_TRUE(names(brokenStateRules(snapshot), spoil.rule)) << spoil.what;
    }
}

TEST_F(PlayRulesTest, AFlyingBallKeepsItsStepAndABall) {
    // A DY of -5 breaks the total whatever the serve chose, since 1 to 4 across then makes 6 to 9.
    const std::vector<Spoil> spoils = {
        {"no step across", [](PlaySnapshot& s) { s.state.intBallDX = 0; }, "ball step"},
        {"five across", [](PlaySnapshot& s) { s.state.intBallDX = 5; }, "ball step"},
        {"a step of six", [](PlaySnapshot& s) { s.state.intBallDY = -5; }, "ball step"},
        {"no ball left", [](PlaySnapshot& s) { s.state.intBalls = 0; }, "no ball left"},
        {"level menu enabled", [](PlaySnapshot& s) { s.levelMenuEnabled = true; },
         "level menu is enabled"},
    };
    // Taken once and copied in the loop, because each call of inFlight plays the same game two
    // ticks further.
    const PlaySnapshot flying = inFlight();
    for (const Spoil& spoil : spoils) {
        PlaySnapshot snapshot = flying;
        spoil.spoil(snapshot);
        EXPECT_TRUE(names(brokenStateRules(snapshot), spoil.rule)) << spoil.what;
    }
}

TEST_F(PlayRulesTest, AClearedWallCountsWithTheNextOne) {
    PlaySnapshot snapshot = now();
    snapshot.state.intRows = 12;
    // Exactly the points of the six-row wall, 20 * 21, with the level score left at 0 for the new
    // wall.
    snapshot.state.lngScore = 420;
    // Without this, slots 120 to 239 would count as bricks knocked out of the twelve-row wall.
    for (int slot = 0; slot < 12 * 20; ++slot) snapshot.visible[static_cast<size_t>(slot)] = true;
    // The menu must be off, as a score above 0 with the menu enabled breaks a rule of its own.
    snapshot.levelMenuEnabled = false;
    EXPECT_EQ(brokenStateRules(snapshot), std::vector<std::string>{});
}

TEST_F(PlayRulesTest, OnlyPlayStartsAndStopsTheBallClock) {
    // Must be taken before inFlight, which serves the ball in this same game.
    const PlaySnapshot standing = now();
    const PlaySnapshot flying = inFlight();
    PlaySnapshot lost = flying;
    lost.ballClockRunning = false;
    lost.state.intBalls = 4;
    // Stops the clock with balls and score untouched, so the change is neither a lost ball nor a
    // cleared wall.
    PlaySnapshot stopped = flying;
    stopped.ballClockRunning = false;
    struct Change {
        const char* what;
        // References, so the snapshots above must outlive the list of changes.
        const PlaySnapshot& before;
        const PlaySnapshot& after;
        CommandKind kind;
        const char* rule;  // nullptr: no rule broken
    };
    const std::vector<Change> changes = {
        {"serve", standing, flying, CommandKind::Serve, nullptr},
        {"start by a paddle tick", standing, flying, CommandKind::Other, "started without a serve"},
        {"lost ball", flying, lost, CommandKind::BallTick, nullptr},
        {"new game in flight", flying, stopped, CommandKind::NewGame, nullptr},
        {"stop in flight", flying, stopped, CommandKind::BallTick, "ball still in play"},
        {"stop by a key", flying, stopped, CommandKind::Other, "ball still in play"},
        {"ball lost by a key", flying, lost, CommandKind::Other, "balls left changed"},
    };
    for (const Change& change : changes) {
        const std::vector<std::string> broken =
            brokenChangeRules(change.before, change.after, change.kind);
        if (change.rule == nullptr) {
            EXPECT_EQ(broken, std::vector<std::string>{}) << change.what;
        } else {
            EXPECT_TRUE(names(broken, change.rule)) << change.what;
        }
    }
}

TEST_F(PlayRulesTest, ScoreAndLevelChangeOnlyAsPlayAllows) {
    const PlaySnapshot standing = now();
    const PlaySnapshot flying = inFlight();
    PlaySnapshot lower = flying;
    // A lower score on a ball tick is neither a brick hit nor a restart at 0.
    lower.state.lngScore = -1;
    EXPECT_TRUE(names(brokenChangeRules(flying, lower, CommandKind::BallTick), "the score"));
    PlaySnapshot otherLevel = flying;
    otherLevel.state.intLevel = 2;
    EXPECT_TRUE(names(brokenChangeRules(flying, otherLevel, CommandKind::Other), "greyed"));
    PlaySnapshot chosen = standing;
    // Before the serve the level menu is still enabled, so the same change breaks no rule.
    chosen.state.intLevel = 2;
    EXPECT_EQ(brokenChangeRules(standing, chosen, CommandKind::Other), std::vector<std::string>{});
}

class RecordRulesTest : public PlayRulesTest {
  protected:
    // The command that lost the last ball of a game of 250 points on "Normalno".
    void SetUp() override {
        PlayRulesTest::SetUp();
        before = now();
        // Going from 1 ball to 0 on a ball tick is what the record rules take for the end of a
        // game.
        before.state.intBalls = 1;
        before.state.lngScore = 250;
        after = before;
        after.state.intBalls = 0;
    }

    // The prompts are counted from the before snapshot, so a test states how many the command
    // added. The call overwrites the table and prompts in after and can be repeated.
    std::vector<std::string> endWith(MemoryStore::Section records, int prompts) {
        after.records = std::move(records);
        after.prompts = before.prompts + prompts;
        return brokenRecordRules(before, after, CommandKind::BallTick);
    }

    PlaySnapshot before;
    PlaySnapshot after;
};

TEST_F(RecordRulesTest, ARecordWritesItsLevelsScoreAndCleanName) {
    EXPECT_EQ(endWith({{"1", "250"}, {"Igrač1", "Ana"}}, 1), std::vector<std::string>{});
    // An empty name counts as clean, but its key has to be there.
    EXPECT_EQ(endWith({{"1", "250"}, {"Igrač1", ""}}, 1), std::vector<std::string>{});
    // This name has 20 characters but 37 bytes in UTF-8, since its 17 letters take two bytes each;
    // it passes because characters are counted.
    EXPECT_EQ(endWith({{"1", "250"}, {"Igrač1", "Čćžšđ Čćžšđ Čćžšđ Čć"}}, 1),
              std::vector<std::string>{});
}

TEST_F(RecordRulesTest, EachSpoiledRecordNamesItsRule) {
    struct Case {
        const char* what;
        MemoryStore::Section records;
        int prompts;
        const char* rule;
    };
    const std::vector<Case> cases = {
        {"untrimmed name", {{"1", "250"}, {"Igrač1", " Ana"}}, 1, "untrimmed"},
        {"trailing space", {{"1", "250"}, {"Igrač1", "Ana "}}, 1, "untrimmed"},
        {"21 characters", {{"1", "250"}, {"Igrač1", "Čćžšđ Čćžšđ Čćžšđ Čćž"}}, 1, "longer than 20"},
        {"no name", {{"1", "250"}}, 1, "missing"},
        {"other level too", {{"1", "250"}, {"Igrač1", "Ana"}, {"2", "5"}}, 1, "other keys"},
        {"wrong score", {{"1", "251"}, {"Igrač1", "Ana"}}, 1, "did not store"},
        {"no prompt", {{"1", "250"}, {"Igrač1", "Ana"}}, 0, "once"},
        {"two prompts", {{"1", "250"}, {"Igrač1", "Ana"}}, 2, "once"},
    };
    for (const Case& spoiled : cases) {
        EXPECT_TRUE(names(endWith(spoiled.records, spoiled.prompts), spoiled.rule)) << spoiled.what;
    }
}

TEST_F(RecordRulesTest, NoRecordLeavesTheTableAlone) {
    before.records = {{"1", "300"}, {"Igrač1", "Iva"}};
    // 250 does not beat the stored 300, so an unchanged table with no prompt is right.
    EXPECT_EQ(endWith(before.records, 0), std::vector<std::string>{});
    EXPECT_TRUE(names(endWith({{"1", "250"}, {"Igrač1", "Ana"}}, 1), "no record was written"));
    // A hand-edited score that is no number counts as no record.
    before.records = {{"1", "lots"}};
    // The unreadable score is taken as 0, which 250 beats, and both keys then differ from the old
    // table.
    EXPECT_EQ(endWith({{"1", "250"}, {"Igrač1", "Ana"}}, 1), std::vector<std::string>{});
}

TEST_F(RecordRulesTest, OnlyAnEndingGameOrAnEditTouchesTheTable) {
    // From 3 balls to 2 a ball is lost but the game goes on.
    before.state.intBalls = 3;
    after.state.intBalls = 2;
    EXPECT_TRUE(names(endWith({{"1", "250"}, {"Igrač1", "Ana"}}, 1), "without a game ending"));
    after.records = {{"0", "5"}};
    EXPECT_EQ(brokenRecordRules(before, after, CommandKind::StoreEdit), std::vector<std::string>{});
}

}  // namespace
}  // namespace zidolom
