#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "record_table_fixture.h"

namespace zidolom {
namespace {

using Section = MemoryStore::Section;

constexpr const char* kFreshListing =
    "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
    "Lako\t\t-\t\t-\r\n"
    "Normalno\t\t-\t\t-\r\n"
    "Teško\t\t-\t\t-\r\n";

TEST_F(RecordTableTest, FreshStoreListsADashInEveryColumn) {
    EXPECT_EQ(listing(), kFreshListing);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Rekord");
    EXPECT_TRUE(stored().empty());
}

TEST_F(RecordTableTest, CancelledRecordKeepsScoreAndAnEmptyName) {
    prompt.cancel();
    endGame(1, 250);

    EXPECT_EQ(prompt.shownCount(), 1);
    EXPECT_EQ(prompt.lastPrompt(), "Upišite vaše cijenjeno ime!");
    EXPECT_EQ(prompt.lastTitle(), "Rekord");
    EXPECT_EQ(prompt.lastDefault(), "");
    EXPECT_EQ(stored(), (Section{{"1", "250"}, {"Igrač1", ""}}));
    EXPECT_EQ(listing(),
              "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
              "Lako\t\t-\t\t-\r\n"
              "Normalno\t\t250\t\t\r\n"
              "Teško\t\t-\t\t-\r\n");
}

TEST_F(RecordTableTest, ClosedPromptWithNoAnswerStoresAnEmptyName) {
    endGame(0, 40);
    EXPECT_EQ(stored(), (Section{{"0", "40"}, {"Igrač0", ""}}));
}

TEST_F(RecordTableTest, ScoreIsSavedWithoutTheOldNameBeforeTheNameIsAsked) {
    preset("1", "100");
    preset("Igrač1", "Ana");
    Section whilePromptOpen;
    prompt.onShow([&] { whilePromptOpen = stored(); });
    prompt.answer("Marko");

    endGame(1, 250);

    // Until the name comes back the new score stands alone: a game stopped
    // from outside here leaves a score that lists with "-" for its holder.
    EXPECT_EQ(whilePromptOpen, (Section{{"1", "250"}}));
    EXPECT_EQ(stored(), (Section{{"1", "250"}, {"Igrač1", "Marko"}}));
    // The score and the old name's removal go in one write, so no
    // interruption can leave the new score beside the old name.
    ASSERT_EQ(store.writes().size(), 4u);
    const auto& scoreWrite = store.writes()[2];
    EXPECT_EQ(scoreWrite.saved, (std::vector<std::pair<std::string, std::string>>{{"1", "250"}}));
    EXPECT_EQ(scoreWrite.removed, std::vector<std::string>{"Igrač1"});
}

TEST_F(RecordTableTest, InterruptedPromptListsTheScoreWithADash) {
    preset("1", "1");
    preset("Igrač1", "Prev");
    prompt.onShow([&] {
        EXPECT_EQ(listing(),
                  "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
                  "Lako\t\t-\t\t-\r\n"
                  "Normalno\t\t6\t\t-\r\n"
                  "Teško\t\t-\t\t-\r\n");
    });
    endGame(1, 6);
    EXPECT_EQ(prompt.shownCount(), 1);
}

TEST_F(RecordTableTest, RecordTheStoreRefusesIsToldOnceAndTheGameGoesOn) {
    preset("1", "100");
    preset("Igrač1", "Ana");
    store.refuseWrites();
    prompt.answer("Marko");

    endGame(1, 250);

    // No name is asked for a record that is not kept.
    EXPECT_EQ(prompt.shownCount(), 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Rekord");
    EXPECT_EQ(messages.shown()[0].text,
              "Rekord nije moguće spremiti u\r\nmemory:MALVINOR VORLO Zidolom");
    EXPECT_EQ(stored(), (Section{{"1", "100"}, {"Igrač1", "Ana"}}));
    EXPECT_NE(listing().find("Normalno\t\t100\t\tAna\r\n"), std::string::npos);

    // The next record of the run is told of once more.
    endGame(1, 300);
    EXPECT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[2].text, messages.shown()[0].text);
}

struct RefusalBox {
    SettingsStore::Refusal cause;
    const char* text;
};

// The box names the file on its second line and, when the store can tell,
// why it could not be written on the third.
TEST_F(RecordTableTest, ARefusedRecordsBoxSaysWhy) {
    using Refusal = SettingsStore::Refusal;
    const std::string file = "Rekord nije moguće spremiti u\r\nmemory:MALVINOR VORLO Zidolom";
    const RefusalBox boxes[] = {
        {Refusal::Unknown, ""},
        {Refusal::FolderNotMade, "\r\nMapu za datoteku nije moguće napraviti."},
        {Refusal::FolderNotWritable, "\r\nU mapu datoteke nije dopušteno pisati."},
        {Refusal::FileNotWritable, "\r\nU datoteku nije dopušteno pisati."},
        {Refusal::NotAFile, "\r\nNa mjestu datoteke nalazi se nešto što nije datoteka."},
        {Refusal::DiskFull, "\r\nDisk je pun."},
        {Refusal::Busy, "\r\nDatoteku upravo zapisuje druga pokrenuta igra."},
    };
    for (const RefusalBox& box : boxes) {
        RecordTable table;
        table.store.refuseWrites(box.cause);
        table.endGame(1, 250);
        ASSERT_EQ(table.messages.shown().size(), 1u);
        EXPECT_EQ(table.messages.shown()[0].text, file + box.text);
        EXPECT_EQ(table.prompt.shownCount(), 0);
    }
}

TEST_F(RecordTableTest, NameTheStoreRefusesIsToldOnce) {
    preset("1", "100");
    preset("Igrač1", "Ana");
    // The disk turns read-only while the player types.
    prompt.onShow([&] { store.refuseWrites(); });
    prompt.answer("Marko");

    endGame(1, 250);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Rekord");
    EXPECT_EQ(messages.shown()[0].text.rfind("Rekord nije moguće spremiti u\r\n", 0), 0u);
    EXPECT_EQ(stored(), (Section{{"1", "250"}}));
}

TEST_F(RecordTableTest, NameIsDroppedWhenAnotherGameSetAHigherRecordMeanwhile) {
    // Another game on the same store ends with a higher score and its player
    // names it while this game's prompt is still open.
    prompt.onShow([&] {
        preset("1", "28");
        preset("Igrač1", "Ivo");
    });
    prompt.answer("Ana");

    endGame(1, 18);

    EXPECT_EQ(stored(), (Section{{"1", "28"}, {"Igrač1", "Ivo"}}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Rekord");
    EXPECT_EQ(messages.shown()[0].text,
              "Ime nije upisano: u međuvremenu je postignut viši rekord.");
}

TEST_F(RecordTableTest, OnlyTheActiveLevelIsReadAndWritten) {
    preset("0", "400");
    preset("Igrač0", "Ana");
    preset("2", "900");
    preset("Igrač2", "Iva");
    prompt.answer("Marko");
    prompt.answer("Luka");

    endGame(1, 500);  // no entry yet at level 1, so any score above 0 is a record
    endGame(2, 500);  // below level 2's own 900, though above level 0's 400
    endGame(0, 450);

    EXPECT_EQ(prompt.shownCount(), 2);
    EXPECT_EQ(stored(), (Section{{"0", "450"},
                                 {"1", "500"},
                                 {"2", "900"},
                                 {"Igrač0", "Luka"},
                                 {"Igrač1", "Marko"},
                                 {"Igrač2", "Iva"}}));
}

TEST_F(RecordTableTest, ScoreWithoutItsNameListsADashForTheName) {
    preset("2", "1234");
    EXPECT_EQ(listing(),
              "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
              "Lako\t\t-\t\t-\r\n"
              "Normalno\t\t-\t\t-\r\n"
              "Teško\t\t1234\t\t-\r\n");
}

struct ListedCase {
    const char* row;
    std::string stored;
    std::string listed;
};

class ListedTextTest : public RecordTable, public ::testing::TestWithParam<ListedCase> {};

// A hand-edited store may hold anything; every record keeps its one line, its
// columns and a width that fits the screen, and the store keeps its text.
TEST_P(ListedTextTest, HandEditedTextListsOnItsLineAndCut) {
    const ListedCase& c = GetParam();
    preset("0", c.stored);
    preset("Igrač0", c.stored);
    EXPECT_EQ(listing(),
              "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
              "Lako\t\t" +
                  c.listed + "\t\t" + c.listed +
                  "\r\n"
                  "Normalno\t\t-\t\t-\r\n"
                  "Teško\t\t-\t\t-\r\n");
    EXPECT_EQ(stored().at("Igrač0"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ListedTextTest,
    ::testing::Values(ListedCase{"LineBreaks", "Ana\r\nIvo\n", "Ana  Ivo "},
                      ListedCase{"TabsAndBell", "\tAna\a\x7f", " Ana  "},
                      ListedCase{"ControlsBeyondAscii", "A\u0085B\u2028C\u2029D", "A B C D"},
                      ListedCase{"MarkupStaysText", "<b>Ana</b>", "<b>Ana</b>"},
                      ListedCase{"TwentyCharacters", "Đurđica Šimić-Žužić ",
                                 "Đurđica Šimić-Žužić "},
                      ListedCase{"TwentyOne", "Đurđica Šimić-Žužić Č", "Đurđica Šimić-Žužić …"},
                      ListedCase{"Thousands", std::string(5000, 'x'), std::string(20, 'x') + "…"},
                      ListedCase{"CutBeforeTheBreak", std::string(20, 'y') + "\r\nzz",
                                 std::string(20, 'y') + "…"}),
    [](const auto& info) { return std::string(info.param.row); });

TEST_F(RecordTableTest, LevelNamesOfTenCharactersOrMoreTakeOneTab) {
    // Characters, not bytes: "Najteže!!" is 9 characters in 10 bytes.
    state.vntLevelNames = {"Vrlo teško", "Najteže!!", "Najjjjjjjjače"};
    EXPECT_EQ(listing(),
              "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
              "Vrlo teško\t-\t\t-\r\n"
              "Najteže!!\t\t-\t\t-\r\n"
              "Najjjjjjjjače\t-\t\t-\r\n");
}

struct ScoreCase {
    const char* storedScore;  // nullptr: the level has no entry
    int32_t score;
    bool isRecord;
};

class StrictlyGreaterTest : public RecordTable, public ::testing::TestWithParam<ScoreCase> {};

TEST_P(StrictlyGreaterTest, OnlyAHigherScoreIsARecord) {
    const ScoreCase& c = GetParam();
    if (c.storedScore != nullptr) {
        preset("2", c.storedScore);
        preset("Igrač2", "Ana");
    }
    const Section before = stored();
    prompt.answer("Marko");

    endGame(2, c.score);

    if (c.isRecord) {
        EXPECT_EQ(prompt.shownCount(), 1);
        EXPECT_EQ(stored(), (Section{{"2", std::to_string(c.score)}, {"Igrač2", "Marko"}}));
    } else {
        EXPECT_EQ(prompt.shownCount(), 0);
        EXPECT_EQ(stored(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, StrictlyGreaterTest,
                         ::testing::Values(ScoreCase{nullptr, 0, false},
                                           ScoreCase{nullptr, 1, true},
                                           ScoreCase{"250", 250, false},
                                           ScoreCase{"300", 250, false},
                                           ScoreCase{"300", 301, true}, ScoreCase{"0", 0, false},
                                           ScoreCase{"007", 7, false}, ScoreCase{"007", 8, true},
                                           ScoreCase{"2147483646", 2147483647, true},
                                           ScoreCase{"2147483647", 2147483647, false}));

}  // namespace
}  // namespace zidolom
