#include <gtest/gtest.h>

#include <string>

#include "record_table_fixture.h"

namespace zidolom {
namespace {

struct NameCase {
    const char* typed;
    const char* stored;
};

class RecordNameTest : public RecordTable, public ::testing::TestWithParam<NameCase> {};

TEST_P(RecordNameTest, TypedNameIsStoredTrimmedAndCut) {
    prompt.answer(GetParam().typed);
    endGame(0, 10);
    EXPECT_EQ(stored().at("Igrač0"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecordNameTest,
    ::testing::Values(NameCase{"Marko", "Marko"}, NameCase{"  Marko Marić  ", "Marko Marić"},
                      NameCase{"     ", ""}, NameCase{"", ""},
                      // Only spaces are trimmed; tabs stay, and so do spaces inside them.
                      NameCase{"\tMarko\t", "\tMarko\t"}, NameCase{" \t Ana \t ", "\t Ana \t"},
                      NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
                      NameCase{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
                      // Trimmed first, then cut: the leading spaces do not use up the 20.
                      NameCase{"   ABCDEFGHIJKLMNOPQRSTUV   ", "ABCDEFGHIJKLMNOPQRST"},
                      // The cut comes after the trim, so a space at the cut stays.
                      NameCase{"ABCDEFGHIJKLMNOPQRS TUV", "ABCDEFGHIJKLMNOPQRS "},
                      // Croatian letters are one character each, though two bytes.
                      NameCase{"ČćŽšĐčĆžŠđČćŽšĐčĆžŠđŽŽ", "ČćŽšĐčĆžŠđČćŽšĐčĆžŠđ"},
                      NameCase{"Đurđica Šimić-Žužić Čović", "Đurđica Šimić-Žužić "},
                      NameCase{"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"}));

}  // namespace
}  // namespace zidolom
