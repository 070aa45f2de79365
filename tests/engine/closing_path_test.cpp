/*
 * Checks the path a closing window takes: bounces that lose height and drift sideways, then a
 * straight fall off the screen. The path is pulled move by move with next() until it returns
 * nothing, and processEvents tells a bounce move from the final fall. Tops grow downwards, so a
 * rising window has a shrinking top. ClosingFloor supplies the floor from the taskbar or the
 * screen height.
 */
#include "engine/closing_path.h"

#include <gtest/gtest.h>

#include "closing_tally.h"

#include <algorithm>
#include <vector>

namespace zidolom {
namespace {

// The tops where the window turned: the lowest point of each fall and the
// highest of each rise.
std::vector<int64_t> turningTops(int32_t floor, int64_t top) {
    // Stops at the first move of the final fall, so the last entry is the top where bouncing
    // ended.
    std::vector<int64_t> turns;
    ClosingPath path(floor, top, 0);
    int direction = 0;
    int64_t last = top;
    while (const std::optional<ClosingMove> move = path.next()) {
        if (!move->processEvents) break;
        const int now = move->top > last ? 1 : -1;
        if (direction != 0 && now != direction) turns.push_back(last);
        direction = now;
        last = move->top;
    }
    turns.push_back(last);
    return turns;
}

TEST(ClosingPath, TaskbarAtPixel572AndTop825BounceAsWorkedOut) {
    const ClosingTally tally = TallyClosingPath(8580, 825);
    // The falls take steps of 40, 35, 30, 25 and 20: 194 + 116 + 101 + 80 + 50 = 541 moves. The
    // rises take 40, 35, 30 and 25: 101 + 87 + 67 + 40 = 295. Each of these 836 moves drifts 15,
    // which makes 12540, and 1500 final steps of 10 add 15000 to the floor.
    EXPECT_EQ(tally.down, 541);
    EXPECT_EQ(tally.up, 295);
    EXPECT_EQ(tally.drift, 12540);
    EXPECT_EQ(tally.finalMoves, 1500);
    EXPECT_EQ(tally.finalTop, 23580);
    EXPECT_EQ(turningTops(8580, 825),
              (std::vector<int64_t>{8585, 4545, 8605, 5560, 8590, 6580, 8580, 7580, 8580}));
}

TEST(ClosingPath, EveryMoveGoesOneStepAndOnlyBouncesDriftAndLetEventsThrough) {
    ClosingPath path(8580, 825, 300);
    ClosingMove last{825, 300, true};
    bool finalFall = false;
    while (const std::optional<ClosingMove> move = path.next()) {
        const int64_t dy = move->top - last.top;
        ASSERT_TRUE(dy != 0 && dy % 5 == 0 && dy >= -40 && dy <= 40) << dy;
        if (move->processEvents) {
            ASSERT_FALSE(finalFall) << "a bounce after the final fall began";
            EXPECT_EQ(move->left - last.left, 15);
        } else {
            finalFall = true;
            EXPECT_GT(dy, 0);
            EXPECT_EQ(move->left, last.left);
        }
        last = *move;
    }
    EXPECT_TRUE(finalFall);
    // An exhausted path stays empty when asked again.
    EXPECT_FALSE(path.next().has_value());
}

TEST(ClosingPath, AWindowLessThan4000AboveTheFloorFirstRisesBackToItsStart) {
    const std::vector<int64_t> turns = turningTops(8580, 6000);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(turns[0], 8600);  // 65 steps of 40 from 6000
    EXPECT_EQ(turns[1], 6000);
}

TEST(ClosingPath, AWindowBelowTheFloorOnlyWaitsForTheCeilingThenFalls) {
    // Ceiling 9000, then 10000: two passes without a move, then steps of 35.
    const ClosingTally tally = TallyClosingPath(8580, 9000);
    EXPECT_EQ(tally.down + tally.up, 0);
    EXPECT_EQ(tally.drift, 0);
    EXPECT_EQ(tally.finalMoves, 417);
    EXPECT_EQ(tally.finalTop, 9000 + 417 * 35);
}

TEST(ClosingPath, TheFinalFallEndsAtLeast15000BelowTheFloor) {
    for (const int32_t floor : {300, 8580, 11520, 16200}) {
        for (const int64_t top : {-3000, 0, 825, 9000, 20000}) {
            const ClosingTally tally = TallyClosingPath(floor, top);
            EXPECT_GE(tally.finalTop, floor + 15000) << floor << " " << top;
            // The last step may overshoot by less than 40. The max covers a window that starts
            // below the target, such as top 20000 with floor 300.
            EXPECT_LT(tally.finalTop, std::max<int64_t>(top, floor + 15000) + 40)
                << floor << " " << top;
        }
    }
}

TEST(ClosingFloor, TheTaskbarTopInTwipsElseTheScreenHeightRoundedHalfToEven) {
    struct Case {
        int32_t taskbarTop;
        double screenTwips;
        int32_t floor;
    };
    // A positive taskbar top counts in pixels of 15 twips, so 572 * 15 = 8580; zero or less falls
    // back to the screen height.
    for (const Case c :
         {Case{572, 11520, 8580}, Case{1, 11520, 15}, Case{0, 11520, 11520},
          Case{-40, 11520, 11520}, Case{0, 11520.5, 11520}, Case{0, 11521.5, 11522}}) {
        EXPECT_EQ(ClosingFloor({0, c.taskbarTop, 0, 0}, c.screenTwips), c.floor)
            << c.taskbarTop << " " << c.screenTwips;
    }
}

}  // namespace
}  // namespace zidolom
