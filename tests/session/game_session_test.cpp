#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <sstream>

#include "script/state_json.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "support/fake_game.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
#include "support/recording_session.h"
#include "support/replay_ended.h"
#include "support/save_setting.h"
#include "support/simulated.h"
#include "support/text_script.h"

namespace zidolom {
namespace {

// Clocks tick only while they run, as the window's do.
void tickIfRunning(GameSession& session, GameClock clock) {
    if (clockRuns(session.game(), clock)) session.tick(clock);
}

// A player who presses keys and menus at random, on a fixed seed.
class RandomPlayer {
  public:
    explicit RandomPlayer(unsigned seed) : dice_(seed) {}

    void act(GameSession& session) {
        const int roll = next(1000);
        if (roll < 60) {
            constexpr int16_t kKeys[] = {37, 39, 100, 102, 13, 0};
            session.key({next(2) == 0, kKeys[next(6)]});
        } else if (roll < 64) {
            session.menu({script::Menu::Level, static_cast<int16_t>(next(3))});
        } else if (roll < 65) {
            session.menu({script::Menu::NewGame});
        } else if (roll < 66) {
            session.menu({script::Menu::Sound});
        } else if (roll < 67) {
            session.menu({script::Menu::HighScore});
        } else {
            tickIfRunning(session, next(3) == 0 ? GameClock::Paddle : GameClock::Ball);
        }
    }

  private:
    int next(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice_); }

    std::mt19937 dice_;
};

struct RecordedGame {
    std::string script;
    std::string finalState;
    std::string finalStore;
};

// Plays a game at random with the record table stored beforehand and
// recording on; the name prompt is answered while the paddle clock ticks on.
// The window's ports are prepared as the test asks; the recorded game's store
// is given as the settings line the script's store would answer.
RecordedGame recordAGame(unsigned seed, int steps,
                         const std::function<void(FakeWindow&)>& prepare = {}) {
    FakeWindow window;
    saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "0", "3");
    saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "Igrač0", " Ana ");
    if (prepare) prepare(window);
    for (const char* name : {"  Ivo Robot  ", "", "Marko\tM.", "#1"}) window.prompt.answer(name);
    RecordingSession recorded(window, "a test game");
    LinesKept& lines = recorded.lines;
    GameSession& session = recorded.session;
    window.prompt.onShow([&] {
        for (int i = 0; i < 3; ++i) tickIfRunning(session, GameClock::Paddle);
    });
    session.load(solidPictures());
    RandomPlayer player(seed);
    for (int step = 0; step < steps; ++step) {
        player.act(session);
        tickIfRunning(session, GameClock::Paddle);
    }
    session.closing();
    EXPECT_TRUE(lines.stops.empty());
    const std::string comment = lines.lines.back();
    EXPECT_EQ(comment.rfind("# {", 0), 0u);
    return {
        lines.text(), comment.substr(2),
        script::settingsJson(HighScores::kSection,
                             window.store.section(HighScores::kApplication, HighScores::kSection))};
}

// The answers zidolom-sim gives to a script, one per line.
std::vector<std::string> simulate(const std::string& script) {
    std::vector<std::string> answers;
    std::istringstream lines(simulated(script));
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    return answers;
}

int countLines(const std::string& script, const std::string& start) {
    int count = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) count += line.rfind(start, 0) == 0;
    return count;
}

TEST(RecordedSession, ZidolomSimReplaysItToTheSameState) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        const RecordedGame game = recordAGame(seed, 40000);
        // The game went through everything a recording holds.
        for (const char* start :
             {"store ", "load", "rand ", "key down", "key up", "tick ball", "tick paddle",
              "menu level", "menu new-game", "menu sound", "menu high-score", "answer"}) {
            EXPECT_GT(countLines(game.script, start), 0) << seed << ": no " << start;
        }
        const std::vector<std::string> answers = simulate(game.script);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], game.finalState) << seed;
    }
}

// A store that refuses every save: the recording says so, and zidolom-sim
// shows the same boxes, with the cause the game's box gave, and prompts.
TEST(RecordedSession, ZidolomSimReplaysTheStoresRefusals) {
    using Refusal = SettingsStore::Refusal;
    const struct {
        Refusal cause;
        const char* line;
        const char* told;
    } cases[] = {
        {Refusal::Unknown,
         "refuse-save 0 memory:", "spremiti u\\r\\nmemory:MALVINOR VORLO Zidolom\""},
        {Refusal::NotAFile, "refuse-save 0 not-a-file memory:", "nešto što nije datoteka."},
    };
    for (const auto& c : cases) {
        const RecordedGame game =
            recordAGame(1, 40000, [&](FakeWindow& window) { window.store.refuseWrites(c.cause); });
        EXPECT_GT(countLines(game.script, c.line), 0) << c.line;
        const std::vector<std::string> answers = simulate(game.script);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], game.finalState);
        EXPECT_NE(game.finalState.find(c.told), std::string::npos) << c.told;
    }
}

// Another game saving records meanwhile: its saves land just before the
// recorded game's second save and again before its fourth, overtaking a name
// and a score. zidolom-sim shows the same boxes and prompts and ends with the
// same store.
TEST(RecordedSession, ZidolomSimReplaysSavesOvertakenByAnotherGame) {
    const RecordedGame game = recordAGame(1, 40000, [](FakeWindow& window) {
        for (const auto& [passing, score] : {std::pair{1, "2"}, std::pair{1, "99999999"}}) {
            window.store.foreignSave(passing, "0", score);
            window.store.foreignSave(0, "1", score);
            window.store.foreignSave(0, "2", score);
            window.store.foreignSave(0, "Igrač1", "Ivo");
        }
    });
    EXPECT_GT(countLines(game.script, "foreign-save "), 0);
    EXPECT_NE(game.finalState.find("Ime nije upisano"), std::string::npos);
    const std::vector<std::string> answers = simulate(game.script + "settings\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], game.finalState);
    EXPECT_EQ(answers[1], game.finalStore);
}

// A stored name and typed names too long for one line: every line of the
// recording is one zidolom-sim reads, and it replays to the same state and store.
TEST(RecordedSession, ZidolomSimReplaysTextsTooLongForALine) {
    const RecordedGame game = recordAGame(2, 40000, [](FakeWindow& window) {
        saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "Igrač2",
                    std::string(70000, 'A'));
        std::string typed;
        for (int i = 0; i < 22000; ++i) typed += "€";
        for (int i = 0; i < 3; ++i) window.prompt.answer(typed);
    });
    EXPECT_GT(countLines(game.script, "piece "), 1);
    const std::vector<std::string> answers = simulate(game.script + "settings\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], game.finalState);
    EXPECT_EQ(answers[1], game.finalStore);
}

// A recorded game played at random until the name prompt opens: the
// recording as it stood then, and the state and store the game had.
RecordedGame recordUntilTheNamePrompt(unsigned seed) {
    FakeWindow window;
    RecordingSession recorded(window);
    GameSession& session = recorded.session;
    RecordedGame cut;
    window.prompt.onShow([&] {
        if (!cut.script.empty()) return;
        cut = {recorded.lines.text(), session.state(),
               script::settingsJson(
                   HighScores::kSection,
                   window.store.section(HighScores::kApplication, HighScores::kSection))};
    });
    session.load(solidPictures());
    RandomPlayer player(seed);
    for (int step = 0; step < 200000 && cut.script.empty(); ++step) {
        player.act(session);
        tickIfRunning(session, GameClock::Paddle);
    }
    EXPECT_FALSE(cut.script.empty());
    return cut;
}

// A game ended while the name prompt is open: its recording, cut there,
// replays to the moment the prompt opened: the ball lost, the score saved,
// the prompt counted.
TEST(RecordedSession, ACutAtTheNamePromptReplaysToThePromptsOpening) {
    const RecordedGame cut = recordUntilTheNamePrompt(3);
    const std::vector<std::string> answers = simulate(cut.script + "state\nsettings\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], cut.finalState);
    EXPECT_EQ(answers[1], cut.finalStore);
    EXPECT_NE(answers[0].find("\"prompts\":1"), std::string::npos);
}

class ReplayedSession : public ::testing::Test {
  protected:
    // Replays the script, ticking the clocks in a pattern of its own and
    // pressing keys and game menus all the while; returns its answers.
    std::vector<std::string> replay(const std::string& script, unsigned seed) {
        ReplayedPlay mode;
        mode.script = textScript(script);
        mode.answers = &answers_;
        GameSession session(window_.stage(), window_.player(), std::move(mode));
        session.onReplayEnded([this](bool) { ++endsTold_; });
        session.load(solidPictures());
        std::mt19937 dice(seed);
        const auto deadline = std::chrono::steady_clock::now() + kReplayPatience;
        while (!replayEnded(session) && std::chrono::steady_clock::now() < deadline) {
            const int roll = static_cast<int>(dice() % 8);
            if (roll == 0) session.key({true, static_cast<int16_t>(dice() % 2 ? 13 : 37)});
            if (roll == 1) session.menu({script::Menu::NewGame});
            if (roll == 2) session.menu({script::Menu::Level, 0});
            tickIfRunning(session, roll < 5 ? GameClock::Ball : GameClock::Paddle);
        }
        EXPECT_TRUE(replayEnded(session));
        std::vector<std::string> lines;
        std::istringstream out(answers_.str());
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        return lines;
    }

    FakeWindow window_;
    std::ostringstream answers_;
    int endsTold_ = 0;
};

TEST_F(ReplayedSession, ReachesTheRecordedStateWhateverThePlayerPresses) {
    const RecordedGame game = recordAGame(4, 30000);
    const std::vector<std::string> answers = replay(game.script, 9);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], game.finalState);
    EXPECT_EQ(endsTold_, 1);
    // The replay played on the script's record table, not the window's.
    EXPECT_TRUE(window_.store.writes().empty());
    EXPECT_EQ(window_.prompt.shownCount(), 0);
    EXPECT_TRUE(window_.messages.shown().empty());
}

TEST_F(ReplayedSession, PassesOverTicksOfAStandingClockAsZidolomSimDoes) {
    const std::string script = "load\ntick ball 50\ntick paddle 3\nstate\n";
    const std::vector<std::string> answers = replay(script, 1);
    EXPECT_EQ(answers, simulate(script));
    EXPECT_EQ(endsTold_, 1);
}

TEST_F(ReplayedSession, ACutRecordingReplaysUpToItsEnd) {
    const RecordedGame game = recordAGame(5, 3000);
    std::istringstream lines(game.script);
    std::string cut;
    for (std::string line; std::getline(lines, line) && cut.size() < game.script.size() / 2;) {
        cut += line + "\n";
    }
    const std::string script = cut + "state\n";
    EXPECT_EQ(replay(script, 2), simulate(script));
}

// The window's replay of a recording cut at the name prompt ends as the
// game did, with or without a state line after the cut.
TEST_F(ReplayedSession, ACutAtTheNamePromptEndsWithTheBallLostAndThePromptShown) {
    const RecordedGame cut = recordUntilTheNamePrompt(3);
    EXPECT_EQ(replay(cut.script + "state\n", 4), simulate(cut.script + "state\n"));
    ReplayedPlay mode;
    mode.script = textScript(cut.script);
    GameSession session(window_.stage(), window_.player(), std::move(mode));
    session.load(solidPictures());
    const auto deadline = std::chrono::steady_clock::now() + kReplayPatience;
    for (int i = 0; !replayEnded(session) && std::chrono::steady_clock::now() < deadline; ++i) {
        tickIfRunning(session, i % 2 ? GameClock::Ball : GameClock::Paddle);
    }
    ASSERT_TRUE(replayEnded(session));
    EXPECT_EQ(session.game().state().intBalls, 0);
    EXPECT_NE(session.state().find("\"prompts\":1"), std::string::npos);
}

// A script that turns bad part-way (it came through a pipe, or the file changed)
// plays up to the bad line, which ends the replay with one message.
TEST_F(ReplayedSession, ABadLineLaterOnEndsTheReplayThere) {
    std::ostringstream errors;
    ReplayedPlay mode;
    mode.script = textScript("load\nkey down 39\ntick paddle 4\nstate\nset intBalls 9\nstate\n");
    mode.name = "game.sim";
    mode.answers = &answers_;
    mode.errors = &errors;
    GameSession session(window_.stage(), window_.player(), std::move(mode));
    session.onReplayEnded([this](bool) { ++endsTold_; });
    session.load(solidPictures());
    tickUntilEnded(session);
    EXPECT_TRUE(replayEnded(session));
    EXPECT_EQ(endsTold_, 1);
    EXPECT_EQ(answers_.str(), simulate("load\nkey down 39\ntick paddle 4\nstate\n").at(0) + "\n");
    EXPECT_EQ(errors.str(),
              "zidolom: game.sim: line 5: 'set' cannot come from a game, so it cannot be replayed; "
              "the replay ends here\n");
}

TEST_F(ReplayedSession, ItsRecordListingShowsTheScriptsTableInTheWindow) {
    ReplayedPlay mode;
    mode.script = textScript("store 1 250\nstore Igrač1 Ana\nload\nsettings\n");
    mode.answers = &answers_;
    GameSession session(window_.stage(), window_.player(), std::move(mode));
    session.load(solidPictures());
    tickUntilEnded(session);
    EXPECT_EQ(answers_.str(), "{\"VORLO Zidolom\":{\"1\":\"250\",\"Igrač1\":\"Ana\"}}\n");
    session.menu({script::Menu::HighScore});
    ASSERT_EQ(window_.messages.shown().size(), 1u);
    EXPECT_NE(window_.messages.shown()[0].text.find("Normalno\t\t250\t\tAna"), std::string::npos);
}

// The viewer's sound switch silences the replay on the window's speakers; the
// replayed game keeps its own sound flag and reports every cue it played.
TEST_F(ReplayedSession, TheViewersSoundSwitchSilencesTheReplayOnly) {
    const std::string script = "load\nrand 0.5 0.5\nkey down 13\ntick ball 300\nstate\n";
    ReplayedPlay mode;
    mode.script = textScript(script);
    mode.answers = &answers_;
    GameSession session(window_.stage(), window_.player(), std::move(mode));
    session.load(solidPictures());
    EXPECT_TRUE(session.soundChecked());
    session.menu({script::Menu::Sound});
    EXPECT_FALSE(session.soundChecked());
    tickUntilEnded(session);
    EXPECT_TRUE(window_.cues.played.empty());
    const std::vector<std::string> simulated = simulate(script);
    EXPECT_EQ(answers_.str(), simulated.at(0) + "\n");
    EXPECT_NE(simulated.at(0).find("\"cues\":[\""), std::string::npos);
    EXPECT_NE(simulated.at(0).find("\"mnuSound\":true"), std::string::npos);
    session.menu({script::Menu::Sound});
    EXPECT_TRUE(session.soundChecked());
}

// A menu or box that takes the keys lets go of the held direction through
// the session, so the recording holds the release; nothing held, nothing sent.
TEST(RecordedSession, LetsGoOfTheHeldDirectionOnly) {
    FakeWindow window;
    RecordingSession recorded(window);
    GameSession& session = recorded.session;
    const LinesKept& lines = recorded.lines;
    session.load(solidPictures());
    session.key({true, 37});
    session.tick(GameClock::Paddle);
    session.releaseHeldKeys();
    session.releaseHeldKeys();
    EXPECT_EQ(session.game().state().intPaddleDir, 0);
    EXPECT_EQ(countLines(lines.text(), "key up 37"), 1);
    EXPECT_EQ(countLines(lines.text(), "key up"), 1);
}

TEST(LiveSession, HandsEverythingStraightToTheGame) {
    FakeWindow window;
    GameSession session(window.stage(), window.player(), LivePlay{});
    session.load(solidPictures());
    session.key({true, 39});
    session.tick(GameClock::Paddle);
    EXPECT_EQ(session.game().state().intPaddleX, 213);
    session.menu({script::Menu::HighScore});
    EXPECT_EQ(window.messages.shown().size(), 1u);
    EXPECT_FALSE(session.replaying());
}

}  // namespace
}  // namespace zidolom
