/*
 * Checks how the text of a stored score is read as a number and what that reading means for the
 * record table. ScoreTextTest calls parseScoreText directly, with texts that are numbers and texts
 * that are not. The two fixtures built on RecordTable preset a score and a name for level 1, then
 * play a game's end or ask for the listing, and look at the prompt count, the stored section or
 * the listed row. The presets have to come first, because the table is judged by what it does with
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "record_table_fixture.h"
#include "records/score_text.h"

namespace zidolom {
namespace {

using Section = MemoryStore::Section;

// Expected where a number is too large to be given exactly: 9999999999 still comes back as itself,
// but 99999999999 as this limit, although it would fit in 64 bits.
constexpr int64_t kAboveAnyScore = std::numeric_limits<int64_t>::max();
constexpr int64_t kBelowAnyScore = std::numeric_limits<int64_t>::min();

struct ReadCase {
    std::string text;
    std::optional<int64_t> number;  // rounded down; nothing for no number
};

class ScoreTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ScoreTextTest, ReadsAsOrdinaryTextToNumberConversion) {
    EXPECT_EQ(parseScoreText(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

// Fractions go down, not towards zero: -1.5 gives -2 and -.5 gives -1. The exponent applies before
// the rounding, so 0.0025e3 is 2.5 and gives 2, where rounding first would give 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScoreTextTest,
    ::testing::Values(
        ReadCase{"1234", 1234}, ReadCase{"0", 0}, ReadCase{"007", 7}, ReadCase{" 500 ", 500},
        ReadCase{"\t42\t", 42}, ReadCase{"+7", 7}, ReadCase{"-5", -5}, ReadCase{"-0", 0},
        ReadCase{"1.5", 1}, ReadCase{"-1.5", -2}, ReadCase{"-2.00", -2}, ReadCase{"5.", 5},
        ReadCase{".5", 0}, ReadCase{"-.5", -1}, ReadCase{"0.999", 0}, ReadCase{"1e3", 1000},
        ReadCase{"1E+2", 100}, ReadCase{"12e-1", 1}, ReadCase{"0.0025e3", 2},
        ReadCase{"2147483647", 2147483647}, ReadCase{"2147483648", 2147483648},
        ReadCase{"9999999999", 9999999999}, ReadCase{"99999999999", kAboveAnyScore},
        ReadCase{"99999999999999999999", kAboveAnyScore},
        ReadCase{"1e999999999999", kAboveAnyScore}, ReadCase{"-1e30", kBelowAnyScore},
        ReadCase{"1e-999999999999", 0}, ReadCase{"0e999999999999", 0},
        ReadCase{"00000000000000000000012", 12}, ReadCase{std::string(5000, '9'), kAboveAnyScore}));

// Apart from blanks around it, the whole text has to be a number, so 12abc gives nothing rather
// than 12.
INSTANTIATE_TEST_SUITE_P(
    NoNumbers, ScoreTextTest,
    ::testing::Values(ReadCase{"", std::nullopt}, ReadCase{"   ", std::nullopt},
                      ReadCase{"abc", std::nullopt}, ReadCase{"12abc", std::nullopt},
                      ReadCase{"0x10", std::nullopt}, ReadCase{"1, 000", std::nullopt},
                      ReadCase{"1 2", std::nullopt}, ReadCase{"- 5", std::nullopt},
                      ReadCase{"+-5", std::nullopt}, ReadCase{".", std::nullopt},
                      ReadCase{"1e", std::nullopt}, ReadCase{"1e+", std::nullopt},
                      ReadCase{"e5", std::nullopt}, ReadCase{"inf", std::nullopt},
                      ReadCase{"nan", std::nullopt}, ReadCase{"1.2.3", std::nullopt},
                      ReadCase{"\"500\"", std::nullopt}));

// A store edited by hand: none of these is a number at all, so none is a record.
class HandEditedScoreTest : public RecordTable, public ::testing::TestWithParam<const char*> {
  protected:
    HandEditedScoreTest() {
        preset("1", GetParam());
        preset("Igrač1", "Ana");
    }
};

TEST_P(HandEditedScoreTest, ZeroDoesNotBeatIt) {
    // A copy, since stored() returns a reference into the store; comparing that with itself would
    // pass whatever endGame changed.
    const Section before = stored();
    endGame(1, 0);
    EXPECT_EQ(prompt.shownCount(), 0);
    EXPECT_EQ(stored(), before);
}

TEST_P(HandEditedScoreTest, AnyHigherScoreReplacesIt) {
    // 5 is below every number a lenient reading could find in these texts.
    prompt.answer("Marko");
    endGame(1, 5);
    EXPECT_EQ(prompt.shownCount(), 1);
    EXPECT_EQ(stored(), (Section{{"1", "5"}, {"Igrač1", "Marko"}}));
}

TEST_P(HandEditedScoreTest, IsListedAsItIs) {
    // The stored text is shown unparsed. For the empty text the row has four tabs between the
    // level and the name.
    EXPECT_NE(listing().find("Normalno\t\t" + std::string(GetParam()) + "\t\tAna\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, HandEditedScoreTest,
                         ::testing::Values("abc", "", "12abc", "0x10", "1, 000", "12 34", "1e"));

struct BeatCase {
    const char* storedScore;
    // Where there is a winning score, it is this one plus 1, so the two pin the exact border: 1
    // and 2 for a stored 1.5.
    int32_t highestLosing;
    std::optional<int32_t> lowestWinning;  // nothing: no score of the game beats it
};

class StoredNumberTest : public RecordTable, public ::testing::TestWithParam<BeatCase> {};

// A score beats a stored number exactly when it is greater; a number beyond
// the score's range stays the record.
TEST_P(StoredNumberTest, OnlyAGreaterScoreBeatsIt) {
    const BeatCase& c = GetParam();
    preset("1", c.storedScore);
    preset("Igrač1", "Ana");
    endGame(1, c.highestLosing);
    EXPECT_EQ(prompt.shownCount(), 0);
    if (c.lowestWinning) {
        endGame(1, *c.lowestWinning);
        // The losing game showed no prompt, so a count of 1 comes from this second game alone.
        EXPECT_EQ(prompt.shownCount(), 1);
        EXPECT_EQ(stored().at("1"), std::to_string(*c.lowestWinning));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, StoredNumberTest,
    ::testing::Values(BeatCase{" 500 ", 500, 501}, BeatCase{"\t35", 35, 36}, BeatCase{"1.5", 1, 2},
                      BeatCase{"1e3", 1000, 1001}, BeatCase{"+7", 7, 8}, BeatCase{"-5", -5, -4},
                      BeatCase{"2147483647", 2147483647, std::nullopt},
                      BeatCase{"2147483648", 2147483647, std::nullopt},
                      BeatCase{"99999999999999999999", 2147483647, std::nullopt}));

}  // namespace
}  // namespace zidolom
