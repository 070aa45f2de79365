#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "session/game_events.h"
#include "session/game_session.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/replay_ended.h"
#include "support/text_script.h"

namespace zidolom {
namespace {

// A replay in the game window, on a script whose writer the test plays.
class ReplayFromAWriter : public ::testing::Test {
  protected:
    void start(const std::string& text, bool writerStays) {
        auto file = std::make_unique<TextScriptFile>(text, writerStays);
        writer_ = file.get();
        ReplayedPlay mode;
        mode.script = std::make_unique<ScriptStream>(std::move(file));
        mode.name = "game.sim";
        mode.answers = &answers_;
        mode.errors = &errors_;
        session_.emplace(window_.stage(), window_.player(), std::move(mode));
        session_->onReplayEnded([this](bool) { ++endsTold_; });
        session_->load(solidPictures());
    }

    int answerCount() const {
        const std::string text = answers_.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    FakeWindow window_;
    std::ostringstream answers_;
    std::ostringstream errors_;
    TextScriptFile* writer_ = nullptr;
    std::optional<GameSession> session_;
    int endsTold_ = 0;
};

// The writer pauses with the pipe open: the game's ticks go on without
// waiting for it, the replay goes on once it writes again, and a game closed
// while it pauses ends at once.
TEST_F(ReplayFromAWriter, APausingWriterNeverHoldsUpTheGame) {
    start("load\nrand 0.7 0.2\nkey down 13\ntick ball 30\nstate\n", true);
    ASSERT_TRUE(tickUntil(*session_, [this] { return answerCount() == 1; }));
    for (int i = 0; i < 1000; ++i) session_->tick(GameClock::Paddle);
    EXPECT_FALSE(replayEnded(*session_));
    writer_->write("tick ball 5\nstate\n", true);
    ASSERT_TRUE(tickUntil(*session_, [this] { return answerCount() == 2; }));
    EXPECT_FALSE(replayEnded(*session_));
    session_.reset();
    EXPECT_EQ(endsTold_, 0);
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(ReplayFromAWriter, EndsWhenTheWriterGoes) {
    start("load\nstate\n", true);
    ASSERT_TRUE(tickUntil(*session_, [this] { return answerCount() == 1; }));
    EXPECT_FALSE(replayEnded(*session_));
    writer_->write("", false);
    EXPECT_TRUE(tickUntil(*session_, [this] { return replayEnded(*session_); }));
    EXPECT_EQ(endsTold_, 1);
    EXPECT_EQ(errors_.str(), "");
    EXPECT_EQ(session_->replayFault(), "");
}

// A line the reader refuses, or a command the runner refuses, ends the
// replay with one message naming its line once; what came before is played.
TEST_F(ReplayFromAWriter, ARefusedLineEndsTheReplayNamingItOnce) {
    std::string answers;
    for (int i = 0; i < 65; ++i) answers += "answer Ana\n";
    std::string draws = "rand";
    for (int i = 0; i < 1025; ++i) draws += " 0";
    const std::pair<std::string, std::string> cases[] = {
        {"load\nstate\nanswer " + std::string(70000, 'x') + "\nstate\n",
         "line 3: longer than 65536 bytes"},
        {"load\nstate\n" + answers + "state\n",
         "line 67: more than 64 answers waiting: a game asks for a name once between two ticks"},
        {"load\nstate\n" + draws + "\nstate\n",
         "line 3: more than 1024 draws waiting: a game takes a few between two ticks"},
    };
    for (const auto& [script, message] : cases) {
        answers_.str({});
        errors_.str({});
        endsTold_ = 0;
        start(script, true);
        EXPECT_TRUE(tickUntil(*session_, [this] { return replayEnded(*session_); })) << message;
        EXPECT_EQ(answerCount(), 1) << message;
        const std::string fault = "game.sim: " + message + "; the replay ends here";
        EXPECT_EQ(errors_.str(), "zidolom: " + fault + "\n");
        // The same fault as a value, for whoever tells it otherwise.
        EXPECT_EQ(session_->replayFault(), fault);
        EXPECT_EQ(endsTold_, 1);
    }
}

}  // namespace
}  // namespace zidolom
