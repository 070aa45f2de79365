#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "session/game_events.h"
#include "session/game_session.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
#include "support/save_setting.h"
#include "support/simulated.h"

namespace zidolom {
namespace {

// A record a recorded game set, and the recording as it stood when told.
struct Told {
    RecordSet set;
    std::string recording;
    std::string storedScore;
    std::string storedName;
};

// The last answer zidolom-sim gives to a script.
std::string lastAnswer(const std::string& script) {
    std::string out = simulated(script);
    out.pop_back();
    return out.substr(out.rfind('\n') + 1);
}

// The last line of the recording that is no tick.
std::string lastEvent(const std::string& recording) {
    std::istringstream lines(recording);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("tick ", 0) != 0) last = line;
    }
    return last;
}

// Plays serves and ticks, game after game, the name prompt
// answered while the paddle clock ticks on; a low record is stored at the
// start, so the first game over sets one.
// With overtaken, another game sets a higher record while the prompt is open.
std::vector<Told> playRecorded(unsigned seed, bool storeRefuses, bool overtaken = false) {
    FakeWindow window;
    saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "1", "3");
    for (const char* name : {"Ana", "", "Ivo Robot", "#1", "Eva", "Lu", "Mia", "Ina"})
        window.prompt.answer(name);
    if (storeRefuses) window.store.refuseWrites();
    auto sink = std::make_unique<LinesKept>();
    LinesKept& lines = *sink;
    std::vector<Told> told;
    RecordedPlay mode;
    mode.recording = std::move(sink);
    mode.heading = "a test game";
    mode.recordSet = [&](const RecordSet& set) {
        const auto stored = [&](const std::string& key) {
            return window.store.GetSetting(HighScores::kApplication, HighScores::kSection, key,
                                           "-");
        };
        told.push_back({set, lines.text(), stored(std::to_string(set.level)),
                        stored("Igrač" + std::to_string(set.level))});
    };
    GameSession session(window.stage(), window.player(), std::move(mode));
    const auto tick = [&](GameClock clock) {
        if (clockRuns(session.game(), clock)) session.tick(clock);
    };
    window.prompt.onShow([&] {
        for (int i = 0; i < 3; ++i) tick(GameClock::Paddle);
        if (overtaken) {
            saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "1", "99999");
        }
    });
    session.load(solidPictures());
    std::mt19937 dice(seed);
    for (int step = 0; step < 60000; ++step) {
        if (step % 500 == 0) session.key({true, 13});
        if (step % 500 == 1) session.key({false, 13});
        if (session.game().state().intBalls == 0) session.menu({script::Menu::NewGame});
        tick(dice() % 3 == 0 ? GameClock::Paddle : GameClock::Ball);
    }
    session.closing();
    return told;
}

// zidolom-sim on the recording so far and a state line ends on the state
// told, the name prompt's answer is in it, and the store holds the record told.
TEST(RecordSet, ToldOnceItsGameEndedWithTheStateItsRecordingReplaysTo) {
    for (const unsigned seed : {1u, 2u}) {
        const std::vector<Told> told = playRecorded(seed, false);
        ASSERT_FALSE(told.empty()) << seed;
        for (const Told& record : told) {
            EXPECT_EQ(record.set.level, 1);
            EXPECT_EQ(lastAnswer(record.recording + "state\n"), record.set.stateJson) << seed;
            EXPECT_EQ(lastEvent(record.recording).rfind("answer", 0), 0u) << record.recording;
            EXPECT_EQ(record.set.score, record.storedScore);
            EXPECT_EQ(record.set.name, record.storedName);
            EXPECT_NE(record.set.stateJson.find("\"lngScore\":" + record.set.score + ","),
                      std::string::npos);
        }
    }
}

TEST(RecordSet, NeverToldForASaveRefusedOrOvertaken) {
    EXPECT_TRUE(playRecorded(1, true).empty());
    EXPECT_TRUE(playRecorded(1, false, true).empty());
}

}  // namespace
}  // namespace zidolom
