#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "script/script_reader.h"
#include "script/state_json.h"
#include "session/game_session.h"
#include "session/headless_stage.h"
#include "session/recording_check.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/text_script.h"

namespace zidolom {
namespace {

std::string readRecording(const std::string& name) {
    std::ifstream in(std::string(ZIDOLOM_RECORDINGS) + "/" + name + ".sim");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game as it stands, without taking what happened from the next state line.
std::string snapshot(const Game& game) {
    return script::stateJson(game, {}, {}, {});
}

// The game at the first moment its play time reaches ms, found as zidolom-sim
// plays a script: line by line, a tick line one tick at a time.
std::string stateAt(const std::string& script, long long ms) {
    HeadlessStage headless;
    ScriptRunner runner(headless.stage(), std::nullopt,
                        [](const script::Load& load) { return solidPictures(load); },
                        {.answers = nullptr, .keepLog = true, .replay = true});
    runner.loadAhead();
    std::istringstream in(script);
    script::ScriptReader reader(in);
    while (const std::optional<script::ScriptLine> line = reader.next()) {
        const auto* tick = std::get_if<script::Tick>(&line->command);
        if (tick == nullptr) runner.run(line->command);
        for (long long i = 0; tick != nullptr && i < tick->count && runner.playTime() < ms; ++i) {
            runner.run(script::Tick{tick->clock, 1});
        }
        if (runner.playTime() >= ms) break;
    }
    return snapshot(runner.game());
}

long long lengthOf(const std::string& script) {
    std::istringstream in(script);
    return checkRecording(in).playTime;
}

struct Viewer {
    explicit Viewer(const std::string& script, bool canGoBack = true) {
        ReplayedPlay mode;
        mode.script = canGoBack ? textScript(script) : pipedScript(script);
        session.emplace(window.stage(), window.player(), std::move(mode));
        session->load(solidPictures());
    }
    FakeWindow window;
    std::optional<GameSession> session;
};

class ReplayJumps : public testing::TestWithParam<const char*> {};

// Forward, back, to the start and forward again: each jump lands on the game
// zidolom-sim reaches at that moment, silently.
TEST_P(ReplayJumps, LandOnTheGameAtThatMoment) {
    const std::string script = readRecording(GetParam());
    const long long length = lengthOf(script);
    ASSERT_GT(length, 1000);
    Viewer viewer(script);
    GameSession& session = *viewer.session;
    for (const long long ms : {length / 2, length / 4, 0LL, length * 3 / 4, length / 3}) {
        ASSERT_TRUE(session.playTo(ms, false)) << ms;
        EXPECT_GE(session.playTime(), ms);
        EXPECT_EQ(snapshot(session.game()), stateAt(script, ms)) << GetParam() << " at " << ms;
        EXPECT_FALSE(session.replayEnded());
    }
    EXPECT_TRUE(viewer.window.cues.played.empty());
    ASSERT_TRUE(session.playTo(length + 5000, false));
    EXPECT_TRUE(session.replayEnded());
    EXPECT_EQ(session.playTime(), length);
    ASSERT_TRUE(session.playTo(length / 2, false));
    EXPECT_FALSE(session.replayEnded());
}

INSTANTIATE_TEST_SUITE_P(Recordings, ReplayJumps,
                         testing::Values("every_menu", "record_and_refused_save", "short_rally"));

TEST(ReplayJump, AHeardJumpPlaysTheCuesOnTheWay) {
    const std::string script = readRecording("short_rally");
    Viewer viewer(script);
    ASSERT_TRUE(viewer.session->playTo(lengthOf(script), true));
    EXPECT_FALSE(viewer.window.cues.played.empty());
}

TEST(ReplayJump, APipeGoesForwardButNotBack) {
    const std::string script = readRecording("short_rally");
    Viewer viewer(script, false);
    GameSession& session = *viewer.session;
    // A pipe's lines come on a thread of their own: the jump goes as far as they have come.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (session.playTime() < 2000 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(session.playTo(2000, false));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(session.playTime(), 2000);
    const std::string there = snapshot(session.game());
    const long long at = session.playTime();
    EXPECT_FALSE(session.playTo(1000, false));
    EXPECT_EQ(session.playTime(), at);
    EXPECT_EQ(snapshot(session.game()), there);
}

// The boxes a replay says the recorded player had open, looked at every 50 ms of play.
std::set<RecordedBox> boxesSeen(const std::string& script) {
    Viewer viewer(script);
    std::set<RecordedBox> seen;
    for (long long ms = 0; !viewer.session->replayEnded(); ms += 50) {
        viewer.session->playTo(ms, false);
        seen.insert(viewer.session->recordedBox());
    }
    return seen;
}

// The recorded player sat at the record listing's box, and at the name prompt
// until the Enter that closed it, then at the box saying the record was not
// saved: the replay says so from the event that
// opened each until the player's next key or menu command.
TEST(ReplayJump, TellsTheBoxTheRecordedPlayerHadOpen) {
    using enum RecordedBox;
    EXPECT_EQ(boxesSeen(readRecording("every_menu")), (std::set{None, Message}));
    EXPECT_EQ(boxesSeen(readRecording("record_and_refused_save")),
              (std::set{None, NamePrompt, Message}));
    EXPECT_EQ(boxesSeen(readRecording("short_rally")), std::set{None});
}

}  // namespace
}  // namespace zidolom
