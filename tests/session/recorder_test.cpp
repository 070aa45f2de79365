#include <gtest/gtest.h>

#include "records/high_scores.h"
#include "script/script_reader.h"
#include "script/text_pieces.h"
#include "session/memory_store.h"
#include "session/queued_random.h"
#include "session/recorded_ports.h"
#include "session/recorder.h"
#include "session/scripted_prompt.h"
#include "support/lines_kept.h"
#include "support/recorded_messages.h"
#include "support/save_setting.h"
#include "support/watched_prompt.h"

namespace zidolom {
namespace {

using Lines = std::vector<std::string>;

class RecorderTest : public ::testing::Test {
  protected:
    void tick(GameClock clock) {
        recorder_.record(script::Tick{clock, 1}, [] {});
    }

    LinesKept sink_;
    Recorder recorder_{sink_};
};

TEST_F(RecorderTest, StartsWithTheStoredTableThenTheLoad) {
    MemoryStore store;
    const auto save = [&](const char* key, const char* text) {
        saveSetting(store, HighScores::kApplication, HighScores::kSection, key, text);
    };
    save("1", "250");
    save("Igrač1", "  Ana  ");
    // Stored texts that equal a reading's default are still stored texts.
    save("2", "");
    save("Igrač2", "-");
    save("Igrač9", "not a key of the table");
    recorder_.start("heading", store, HighScores::storeKeys());
    EXPECT_EQ(sink_.lines, (Lines{"# heading", "store 1 250", "store 2 ", "store Igrač1   Ana  ",
                                  "store Igrač2 -", "load"}));
}

TEST_F(RecorderTest, RunsOfTicksBecomeOneLineEach) {
    for (int i = 0; i < 3; ++i) tick(GameClock::Paddle);
    recorder_.record(script::Key{true, 39}, [] {});
    tick(GameClock::Paddle);
    tick(GameClock::Ball);
    tick(GameClock::Ball);
    tick(GameClock::Paddle);
    // A run is written only once something else comes.
    EXPECT_EQ(sink_.lines, (Lines{"tick paddle 3", "key down 39", "tick paddle 1", "tick ball 2"}));
    recorder_.finish("{\"x\":1}");
    EXPECT_EQ(sink_.lines, (Lines{"tick paddle 3", "key down 39", "tick paddle 1", "tick ball 2",
                                  "tick paddle 1", "state", "# {\"x\":1}"}));
}

// A name prompt's answer follows the event that opened it, marked before it.
TEST_F(RecorderTest, DrawsGoJustBeforeTheEventThatTookThemAnswersJustAfter) {
    QueuedRandom live;
    live.queue(0.7f);
    live.queue(0.2f);
    ScriptedPrompt typing;
    typing.answer("  Ivo Robot ");
    typing.cancel();
    RecordedRandom random(live, recorder_);
    RecordedPrompt prompt(typing, recorder_);

    tick(GameClock::Ball);
    recorder_.record(script::Key{true, 13}, [&] {
        random.Rnd();
        random.Rnd();
    });
    tick(GameClock::Ball);
    tick(GameClock::Ball);
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] { prompt.InputBox("p", "t", ""); });
    tick(GameClock::Ball);
    recorder_.record(script::Menu{script::Menu::NewGame}, [] {});
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] { prompt.InputBox("p", "t", ""); });
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines,
              (Lines{"tick ball 1", "rand 0.7 0.2", "key down 13", "tick ball 2", "answer-after",
                     "tick ball 1", "answer   Ivo Robot ", "tick ball 1", "menu new-game",
                     "answer-after", "tick ball 1", "answer-cancel", "state", "# {}"}));
}

// A game ended while the name prompt is open keeps the event that opened it,
// with its draws; what happens while the prompt is open follows the answer.
TEST_F(RecorderTest, TheEventThatAsksIsWrittenAsThePromptOpens) {
    for (const bool closedAtThePrompt : {false, true}) {
        LinesKept sink;
        Recorder recorder(sink);
        QueuedRandom live;
        live.queue(0.5f);
        RecordedRandom random(live, recorder);
        WatchedPrompt typing;
        typing.answer("Ana");
        Lines atThePrompt;
        typing.onShow([&] {
            atThePrompt = sink.lines;
            for (int i = 0; i < 5; ++i) recorder.record(script::Tick{GameClock::Paddle, 1}, [] {});
            if (closedAtThePrompt) recorder.finish("{}");
        });
        RecordedPrompt prompt(typing, recorder);
        recorder.record(script::Tick{GameClock::Ball, 1}, [] {});
        recorder.record(script::Tick{GameClock::Ball, 1}, [&] {
            random.Rnd();
            prompt.InputBox("p", "t", "");
        });
        recorder.finish("{}");
        EXPECT_EQ(atThePrompt, (Lines{"tick ball 1", "rand 0.5", "answer-after", "tick ball 1"}));
        const Lines rest = closedAtThePrompt
                               ? Lines{"tick paddle 5", "state", "# {}"}
                               : Lines{"answer Ana", "tick paddle 5", "state", "# {}"};
        EXPECT_EQ(Lines(sink.lines.begin() + 4, sink.lines.end()), rest) << closedAtThePrompt;
    }
}

// A clock keeps ticking while a dialog opened by an event is up; the game
// saw those ticks inside the event, a script gives them after it.
TEST_F(RecorderTest, EventsInsideAnEventFollowIt) {
    ScriptedPrompt typing;
    typing.answer("Ana");
    RecordedPrompt prompt(typing, recorder_);
    recorder_.record(script::Menu{script::Menu::HighScore}, [&] {
        tick(GameClock::Paddle);
        recorder_.record(script::Tick{GameClock::Ball, 1}, [&] {
            tick(GameClock::Paddle);
            prompt.InputBox("p", "t", "");
            tick(GameClock::Paddle);
        });
    });
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"menu high-score", "tick paddle 1", "answer-after", "tick ball 1",
                                  "answer Ana", "tick paddle 2", "state", "# {}"}));
}

// A box that asks nothing holds nothing back: the event that opened it is
// written at once, and ticks while it is open reach the file in runs of 100.
TEST_F(RecorderTest, ABoxThatAsksNothingIsWrittenAsItHappens) {
    RecordedMessages shown;
    RecordedMessageBox box(shown, recorder_);
    recorder_.record(script::Menu{script::Menu::HighScore}, [&] {
        box.MsgBox("listing", "Rekord");
        for (int i = 0; i < 250; ++i) tick(GameClock::Paddle);
        EXPECT_EQ(sink_.lines, (Lines{"menu high-score", "tick paddle 100", "tick paddle 100"}));
    });
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"menu high-score", "tick paddle 100", "tick paddle 100",
                                  "tick paddle 50", "state", "# {}"}));
    EXPECT_EQ(shown.shown().size(), 1u);
}

// Ticks while the name prompt is open wait as one run for the answer.
TEST_F(RecorderTest, TicksDuringTheNamePromptWaitAsOneRun) {
    ScriptedPrompt typing;
    typing.answer("Ana");
    RecordedPrompt prompt(typing, recorder_);
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] {
        for (int i = 0; i < 100000; ++i) tick(GameClock::Paddle);
        prompt.InputBox("p", "t", "");
    });
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"answer-after", "tick ball 1", "answer Ana", "tick paddle 100000",
                                  "state", "# {}"}));
}

// A refused save is written before its event, with the saves that went
// through first and where the store lies.
TEST_F(RecorderTest, ARefusedSaveIsWrittenBeforeItsEvent) {
    MemoryStore disk;
    disk.refuseSave(1, "");
    RecordedStore store(disk, recorder_);
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] {
        EXPECT_TRUE(saveSetting(store, "a", "s", "1", "300"));
        EXPECT_FALSE(saveSetting(store, "a", "s", "Igrač1", "Ana"));
    });
    recorder_.record(script::Tick{GameClock::Ball, 1},
                     [&] { EXPECT_TRUE(saveSetting(store, "a", "s", "1", "400")); });
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"refuse-save 1 memory:a", "tick ball 2", "state", "# {}"}));
}

// The cause the player's store gave is written with the refusal, so the
// replay's box says the same.
TEST_F(RecorderTest, ARefusedSaveKeepsItsCause) {
    MemoryStore disk;
    disk.refuseSave(0, "/home/ana/.config/x.conf", SettingsStore::Refusal::FolderNotMade);
    RecordedStore store(disk, recorder_);
    recorder_.record(script::Tick{GameClock::Ball, 1},
                     [&] { EXPECT_FALSE(saveSetting(store, "a", "s", "1", "300")); });
    EXPECT_EQ(store.RefusalCause(), SettingsStore::Refusal::FolderNotMade);
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"refuse-save 0 no-folder /home/ana/.config/x.conf", "tick ball 1",
                                  "state", "# {}"}));
}

// A save that another game overtook is written as that game's saves, landing
// just before it, so a replay's own store is overtaken alike.
TEST_F(RecorderTest, AnOvertakenSaveIsWrittenAsTheOtherGamesSaves) {
    MemoryStore disk;
    disk.foreignSave(1, "1", "900");
    disk.foreignSave(0, "Igrač1", "Ivo");
    RecordedStore store(disk, recorder_);
    const auto write = [&](const SettingsStore::Changes& changes) {
        return store.WriteSettings(HighScores::kApplication, HighScores::kSection, changes);
    };
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] {
        EXPECT_EQ(write({{{"1", "300"}}, {"Igrač1"}, {{"1", ""}}}),
                  SettingsStore::WriteResult::Written);
        EXPECT_EQ(write({{{"Igrač1", "Ana"}}, {}, {{"1", "300"}}}),
                  SettingsStore::WriteResult::Overtaken);
    });
    disk.foreignSave(0, "1", "950");
    disk.foreignSave(0, "Igrač1", std::nullopt);
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] {
        EXPECT_EQ(write({{{"1", "1000"}}, {"Igrač1"}, {{"1", "900"}}}),
                  SettingsStore::WriteResult::Overtaken);
    });
    recorder_.finish("{}");
    // The save's keys, then the rest of the table: no score or name on the other levels.
    const Lines otherLevels = {"foreign-save 0 0", "foreign-save 0 2", "foreign-save 0 Igrač0",
                               "foreign-save 0 Igrač2"};
    Lines expected = {"foreign-save 1 1 900", "foreign-save 0 Igrač1 Ivo"};
    expected.insert(expected.end(), otherLevels.begin(), otherLevels.end());
    expected.insert(expected.end(),
                    {"tick ball 1", "foreign-save 0 1 950", "foreign-save 0 Igrač1"});
    expected.insert(expected.end(), otherLevels.begin(), otherLevels.end());
    expected.insert(expected.end(), {"tick ball 1", "state", "# {}"});
    EXPECT_EQ(sink_.lines, expected);
}

// A stored or typed text too long for one line goes in pieces that join back
// to it, and no line is longer than a script reader takes.
TEST_F(RecorderTest, ATextTooLongForALineGoesInPieces) {
    const std::string stored(70000, 'A');
    std::string typed;
    for (int i = 0; i < 22000; ++i) typed += "€";
    MemoryStore store;
    saveSetting(store, HighScores::kApplication, HighScores::kSection, "Igrač0", stored);
    ScriptedPrompt typing;
    typing.answer(typed);
    RecordedPrompt prompt(typing, recorder_);
    recorder_.start("heading", store, HighScores::storeKeys());
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] { prompt.InputBox("p", "t", ""); });
    recorder_.finish("{}");
    std::vector<script::Command> joined;
    script::PieceJoiner pieces;
    for (const std::string& line : sink_.lines) {
        ASSERT_LE(line.size(), script::ScriptReader::kLongestLine);
        if (line[0] == '#') continue;
        const script::Command command = script::parse(line);
        if (!pieces.take(command)) joined.push_back(pieces.joined(command));
    }
    EXPECT_EQ(joined,
              (std::vector<script::Command>{script::Store{"Igrač0", stored}, script::Load{},
                                            script::AnswerAfter{}, script::Tick{GameClock::Ball, 1},
                                            script::Answer{typed}, script::State{}}));
}

TEST_F(RecorderTest, ClosingDuringAnEventWritesItFirst) {
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] {
        tick(GameClock::Paddle);
        recorder_.finish("{}");
    });
    tick(GameClock::Paddle);
    EXPECT_EQ(sink_.lines, (Lines{"tick ball 1", "tick paddle 1", "state", "# {}"}));
}

TEST_F(RecorderTest, ANameWithALineBreakEndsTheRecordingThere) {
    ScriptedPrompt typing;
    typing.answer("Ana\nset intBalls 99");
    RecordedPrompt prompt(typing, recorder_);
    tick(GameClock::Paddle);
    recorder_.record(script::Tick{GameClock::Ball, 1}, [&] { prompt.InputBox("p", "t", ""); });
    tick(GameClock::Paddle);
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"tick paddle 1", "answer-after", "tick ball 1"}));
    EXPECT_EQ(sink_.stops, (Lines{"the typed name holds a line break"}));
}

TEST_F(RecorderTest, AStoredTextWithALineBreakLeavesTheGameUnrecorded) {
    MemoryStore store;
    saveSetting(store, HighScores::kApplication, HighScores::kSection, "Igrač0", "Ana\r");
    recorder_.start("heading", store, HighScores::storeKeys());
    tick(GameClock::Paddle);
    recorder_.finish("{}");
    EXPECT_EQ(sink_.lines, (Lines{"# heading"}));
    EXPECT_EQ(sink_.stops, (Lines{"the record store's Igrač0 holds a line break"}));
}

}  // namespace
}  // namespace zidolom
