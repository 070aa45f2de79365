#include <gtest/gtest.h>

#include <string>

#include "record_table_fixture.h"

namespace zidolom {
namespace {

using Section = MemoryStore::Section;

// A store edited by hand: none of these is a score the game could have written.
class HandEditedScoreTest : public RecordTable, public ::testing::TestWithParam<const char*> {
  protected:
    HandEditedScoreTest() {
        preset("1", GetParam());
        preset("Igrač1", "Ana");
    }
};

TEST_P(HandEditedScoreTest, ZeroDoesNotBeatIt) {
    const Section before = stored();
    endGame(1, 0);
    EXPECT_EQ(prompt.shownCount(), 0);
    EXPECT_EQ(stored(), before);
}

TEST_P(HandEditedScoreTest, AnyHigherScoreReplacesIt) {
    // 5 is below what a lenient reading of " 12 ", "+7" or "12abc" would give.
    prompt.answer("Marko");
    endGame(1, 5);
    EXPECT_EQ(prompt.shownCount(), 1);
    EXPECT_EQ(stored(), (Section{{"1", "5"}, {"Igrač1", "Marko"}}));
}

TEST_P(HandEditedScoreTest, IsListedAsItIs) {
    EXPECT_NE(listing().find("Normalno\t\t" + std::string(GetParam()) + "\t\tAna\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, HandEditedScoreTest,
                         ::testing::Values(" 12 ", "abc", "-5", "99999999999", "2147483648", "",
                                           "+7", "12abc", "1.5", "1e3", "0x10"));

}  // namespace
}  // namespace zidolom
