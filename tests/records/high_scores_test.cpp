#include <gtest/gtest.h>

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

TEST_F(RecordTableTest, ScoreIsSavedBeforeTheNameIsAsked) {
    preset("1", "100");
    preset("Igrač1", "Ana");
    Section whilePromptOpen;
    prompt.onShow([&] { whilePromptOpen = stored(); });
    prompt.answer("Marko");

    endGame(1, 250);

    // Until the name comes back the new score stands beside the old holder.
    EXPECT_EQ(whilePromptOpen, (Section{{"1", "250"}, {"Igrač1", "Ana"}}));
    EXPECT_EQ(stored(), (Section{{"1", "250"}, {"Igrač1", "Marko"}}));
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

TEST_F(RecordTableTest, StoredTextsAreListedAsTheyAre) {
    const std::string oddName = std::string(100, 'x') + "\t<b>\r\n";
    preset("0", "abc");
    preset("Igrač0", oddName);
    EXPECT_EQ(listing(),
              "Nivo\t\tRezultat\t\tIgrač\r\n\r\n"
              "Lako\t\tabc\t\t" +
                  oddName +
                  "\r\n"
                  "Normalno\t\t-\t\t-\r\n"
                  "Teško\t\t-\t\t-\r\n");
}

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
