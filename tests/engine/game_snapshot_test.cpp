#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "script/state_json.h"
#include "support/counting_records.h"
#include "support/fake_game.h"

namespace zidolom {
namespace {

// A loaded game driven by a seeded mix of ticks, keys, serves and level
// changes, each serve's draws the same for every game given the same seed.
struct DrivenGame {
    DrivenGame() { fakes.game.Form_Load(solidPictures()); }

    void step(std::mt19937& dice) {
        Game& game = fakes.game;
        const unsigned roll = dice() % 100;
        if (roll < 45) {
            if (fakes.ballClock.isRunning()) game.BallTimer_Timer();
        } else if (roll < 90) {
            const GameState& st = game.state();
            game.Form_KeyDown(st.intBallX < st.intPaddleX + 10 ? 37 : 39);
            if (fakes.paddleClock.isRunning()) game.PaddleTimer_Timer();
        } else if (roll < 97) {
            if (fakes.ballClock.isRunning() || game.state().intBalls == 0)
                return game.mnuNewGame_Click();
            fakes.random.queue(static_cast<float>(dice() % 1000) / 1000.0f);
            fakes.random.queue(static_cast<float>(dice() % 1000) / 1000.0f);
            game.Form_KeyDown(13);
        } else if (roll < 99) {
            game.mnuLevel_Click(static_cast<int16_t>(dice() % 3));
        } else {
            game.mnuSound_Click();
        }
    }

    CountingRecords records;
    FakeGame fakes{records};
};

// The record of play, bricks and elements as a state line shows them.
std::string stateJsonOf(const Game& game) {
    return script::stateJson(game, {}, {}, {});
}

std::vector<uint32_t> stampsOf(const Playfield& field) {
    return {field.stamps(), field.stamps() + static_cast<size_t>(field.width()) * field.height()};
}

struct ClockSeen {
    bool running;
    std::optional<int32_t> period;
    int32_t mode;
    int32_t subordinate;
    friend bool operator==(const ClockSeen&, const ClockSeen&) = default;
};

ClockSeen seen(const WatchedClock& clock) {
    return {clock.isRunning(), clock.period(), clock.mode(), clock.subordinateValue()};
}

void expectSameGame(const DrivenGame& a, const DrivenGame& b, int step) {
    const Game& one = a.fakes.game;
    const Game& other = b.fakes.game;
    ASSERT_EQ(stateJsonOf(one), stateJsonOf(other)) << "step " << step;
    ASSERT_EQ(stampsOf(one.playfield()), stampsOf(other.playfield())) << "step " << step;
    ASSERT_EQ(one.controls().lblScore, other.controls().lblScore) << "step " << step;
    ASSERT_EQ(one.controls().mnuLevelChecked, other.controls().mnuLevelChecked);
    ASSERT_EQ(seen(a.fakes.ballClock), seen(b.fakes.ballClock)) << "step " << step;
    ASSERT_EQ(seen(a.fakes.paddleClock), seen(b.fakes.paddleClock)) << "step " << step;
}

// A game restored from another's snapshot, on clocks of its own, goes on
// exactly as the other does: its record of play, every stamp, its labels
// and menus, and its clocks, at every later step.
TEST(GameSnapshot, ARestoredGameGoesOnAsTheOriginal) {
    for (const unsigned seed : {1u, 7u, 42u}) {
        DrivenGame original;
        std::mt19937 dice(seed);
        for (int i = 0; i < 20'000; ++i) original.step(dice);
        DrivenGame restored;
        restored.fakes.game.restore(original.fakes.game.snapshot());
        const std::mt19937 kept = dice;
        std::mt19937 otherDice = kept;
        for (int i = 0; i < 20'000; ++i) {
            original.step(dice);
            restored.step(otherDice);
            if (i % 97 == 0) expectSameGame(original, restored, i);
        }
        expectSameGame(original, restored, 20'000);
    }
}

// The snapshot is a value: the game it came from plays on without changing it.
TEST(GameSnapshot, IsAValueTheGameNoLongerTouches) {
    DrivenGame original;
    std::mt19937 dice(3);
    for (int i = 0; i < 5'000; ++i) original.step(dice);
    const GameSnapshot taken = original.fakes.game.snapshot();
    const std::vector<uint32_t> stamps = stampsOf(original.fakes.game.playfield());
    for (int i = 0; i < 5'000; ++i) original.step(dice);
    DrivenGame restored;
    restored.fakes.game.restore(taken);
    EXPECT_EQ(stampsOf(restored.fakes.game.playfield()), stamps);
}

// Released clocks stay let go; standing ones are set standing, with their period.
TEST(GameSnapshot, RestoresWhichClocksTheGameHolds) {
    DrivenGame released;
    released.fakes.game.ReleaseClocks();
    DrivenGame restored;
    restored.fakes.game.restore(released.fakes.game.snapshot());
    EXPECT_EQ(restored.fakes.game.BallTimer(), nullptr);
    EXPECT_EQ(restored.fakes.game.PaddleTimer(), nullptr);

    DrivenGame hard;
    hard.fakes.game.mnuLevel_Click(2);
    DrivenGame again;
    again.fakes.ballClock.setEnabled(-1);
    again.fakes.ballClock.setPeriod(99);
    again.fakes.game.restore(hard.fakes.game.snapshot());
    EXPECT_EQ(seen(again.fakes.ballClock), seen(hard.fakes.ballClock));
    EXPECT_EQ(seen(again.fakes.paddleClock), seen(hard.fakes.paddleClock));
    EXPECT_EQ(again.fakes.ballClock.period(), kLevelPeriods[2].ball);
}

// The stamp layer is held as runs: a game's trails take a few of them, not a
// word for each of the drawing area's pixels.
TEST(GameSnapshot, HoldsTheStampLayerAsRuns) {
    DrivenGame played;
    std::mt19937 dice(5);
    for (int i = 0; i < 50'000; ++i) played.step(dice);
    const Playfield& field = played.fakes.game.playfield();
    const GameSnapshot taken = played.fakes.game.snapshot();
    const auto pixels = static_cast<size_t>(field.width()) * field.height();
    EXPECT_NE(stampsOf(field), std::vector<uint32_t>(pixels, Playfield::kNoStamp));
    EXPECT_LT(taken.field.stamps.bytes(), pixels * sizeof(uint32_t) / 20);
}

}  // namespace
}  // namespace zidolom
