/*
 * Checks that a JSON state can be reduced to a digest fed in pieces, and that two digests tell
 * which top-level field differs. Whole texts go through of(), cut ones through feed(), and both
 * must give equal digests. complete() separates a full object from cut or malformed text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "script/state_digest.h"

namespace zidolom {
namespace {

// The string "]}" holds closing brackets that must not end the array or object around it.
constexpr char kState[] =
    R"({"lngScore":12,"visible":[1,2,{"a":"]}"}],"lblScore":"Normalno: 12","cues":["2.dat"]})";

TEST(StateDigest, NamesTheFirstFieldThatDiffers) {
    const struct {
        std::string other;
        // Empty when the states match; a field that only one side has counts as differing, whether
        // ours or theirs.
        std::optional<std::string> differs;
    } cases[] = {
        {kState, std::nullopt},
        {R"({"lngScore":11,"visible":[1,2,{"a":"]}"}],"lblScore":"Normalno: 12","cues":["2.dat"]})",
         "lngScore"},
        {R"({"lngScore":12,"visible":[1,2,{"a":"]}"}],"lblScore":"Normalno: 12","cues":["2.dat","3.dat"]})",
         "cues"},
        {R"({"lngScore":12,"visible":[1,2,{"a":"]}"}],"lblScore":"Normalno: 12"})", "cues"},
        {R"({"lngScore":12,"visible":[1,2,{"a":"]}"}],"lblScore":"Normalno: 12","cues":["2.dat"],"extra":0})",
         "extra"},
        {R"({"lngScore":12,"visible":[1,2,{"a":"}]"}],"lblScore":"Normalno: 12","cues":["2.dat"]})",
         "visible"},
    };
    const StateDigest ours = StateDigest::of(kState);
    ASSERT_TRUE(ours.complete());
    for (const auto& c : cases) {
        const StateDigest theirs = StateDigest::of(c.other);
        EXPECT_TRUE(theirs.complete()) << c.other;
        EXPECT_EQ(ours.firstDifference(theirs), c.differs) << c.other;
    }
}

// A recording's closing state comes a buffer at a time, cut anywhere.
TEST(StateDigest, ReadsTheSameInPiecesAsWhole) {
    // The trailing carriage return must leave the digest equal to that of kState without it.
    const std::string state = std::string(kState) + "\r";
    // Step 1 cuts between all bytes; step 64 splits the 86 bytes into 64 and 22, inside the
    // lblScore string.
    for (std::size_t step : {1u, 2u, 7u, 64u}) {
        StateDigest pieces;
        for (std::size_t at = 0; at < state.size(); at += step) pieces.feed(state.substr(at, step));
        EXPECT_EQ(pieces, StateDigest::of(kState)) << step;
    }
}

// Only one whole JSON object, with nothing after it, is a state.
TEST(StateDigest, TakesNothingButOneObject) {
    for (const char* text : {"", "{", R"({"a":1)", R"({"a":1} x)", R"([1,2])", R"({"a" 1})",
                             R"({"a":1,})", "{} {}", "heading"}) {
        EXPECT_FALSE(StateDigest::of(text).complete()) << text;
    }
    for (const char* text : {"{}", R"( {"a":1} )", R"({"a" : [ 1 , 2 ] , "b":"x"})"}) {
        EXPECT_TRUE(StateDigest::of(text).complete()) << text;
    }
}

}  // namespace
}  // namespace zidolom
