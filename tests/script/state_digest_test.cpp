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
    const script::StateDigest ours = script::StateDigest::of(kState);
    ASSERT_TRUE(ours.complete());
    for (const auto& c : cases) {
        const script::StateDigest theirs = script::StateDigest::of(c.other);
        EXPECT_TRUE(theirs.complete()) << c.other;
        EXPECT_EQ(ours.firstDifference(theirs), c.differs) << c.other;
    }
}

// Held as JSON values: one value spelled otherwise is the same field.
TEST(StateDigest, HoldsValuesNotTheirSpelling) {
    const std::string game =
        R"({"rctTaskbar":{"left":0,"top":0,"right":0,"bottom":0},"lblScore":"Teško: 12",)"
        R"("intLevel":2,"draw":0.25,"visible":[1,2],"mnuLevel":[false,true,null],"x":"\"/"})";
    // Each case is the game's state with one text replaced.
    const struct {
        const char* from;
        const char* to;
        std::optional<std::string> differs;
    } cases[] = {
        // the same values
        {R"({"left":0,"top":0,"right":0,"bottom":0})",
         R"({ "left": 0, "top" :0 , "right":0,"bottom":0 })", std::nullopt},
        {R"({"left":0,"top":0,"right":0,"bottom":0})", R"({"bottom":0,"right":0,"top":0,"left":0})",
         std::nullopt},
        {R"({"left":0,"top":0)", R"({"left":-0,"top":0.0e5)", std::nullopt},
        {R"("Teško: 12")", R"("Te\u0161ko: 12")", std::nullopt},
        {R"("Teško: 12")", R"("\u0054e\u0161ko\u003a 12")", std::nullopt},
        {R"("x":"\"/")", R"("x":"\u0022\/")", std::nullopt},
        {R"("x":"\"/")", R"("\u0078" : "\"/")", std::nullopt},
        {R"("intLevel":2)", R"("intLevel":2.0)", std::nullopt},
        {R"("intLevel":2)", R"("intLevel":0.2e+1)", std::nullopt},
        {R"("intLevel":2)", R"("intLevel":200E-2)", std::nullopt},
        {R"("draw":0.25)", R"("draw":25e-2)", std::nullopt},
        {R"("draw":0.25)", R"("draw":0.0250e1)", std::nullopt},
        {R"([1,2])", R"([ 1 ,	2 ])", std::nullopt},
        {R"({"rctTaskbar")", R"( { "rctTaskbar")", std::nullopt},
        // values that differ
        {R"("bottom":0})", R"("bottom":0,"left":0})", "rctTaskbar"},
        {R"("bottom":0})", R"("bottom":0,"\u006ceft":1})", "rctTaskbar"},
        {R"(,"bottom":0})", R"(},"bottom":0)", "rctTaskbar"},
        {R"("Teško: 12")", R"("Te\u0160ko: 12")", "lblScore"},
        {R"("Teško: 12")", R"("Teško:  12")", "lblScore"},
        {R"("intLevel":2)", R"("intLevel":"2")", "intLevel"},
        {R"("intLevel":2)", R"("intLevel":-2)", "intLevel"},
        {R"("intLevel":2)", R"("intLevel":20e-2)", "intLevel"},
        {R"("draw":0.25)", R"("draw":0.250001)", "draw"},
        {R"([1,2])", R"([2,1])", "visible"},
        {R"([1,2])", R"([[1,2]])", "visible"},
        {R"([1,2])", R"({"1":2})", "visible"},
        {R"([false,true,null])", R"([false,false,null])", "mnuLevel"},
        {R"([false,true,null])", R"([false,true,false])", "mnuLevel"},
        {R"("x":"\"/")", R"("x":"\"\\")", "x"},
        {R"("x":"\"/"})", R"("x":"\"/","intLevel":2})", "intLevel"},
        {R"("x":"\"/"})", R"("x":"\"/","int\u004cevel":2})", "intLevel"},
        {R"("x":"\"/"})", R"("x":"\"/","y":0})", "y"},
    };
    const script::StateDigest ours = script::StateDigest::of(game);
    ASSERT_TRUE(ours.complete());
    for (const auto& c : cases) {
        std::string written = game;
        ASSERT_NE(written.find(c.from), std::string::npos) << c.from;
        written.replace(written.find(c.from), std::string_view(c.from).size(), c.to);
        const script::StateDigest theirs = script::StateDigest::of(written);
        EXPECT_TRUE(theirs.complete()) << written;
        EXPECT_EQ(theirs.firstDifference(ours), c.differs) << written;
        EXPECT_EQ(ours.firstDifference(theirs).has_value(), c.differs.has_value()) << written;
    }
}

// A character beyond the first plane, as UTF-8 and as a surrogate pair, is one.
TEST(StateDigest, ReadsASurrogatePairAsItsCharacter) {
    const script::StateDigest raw = script::StateDigest::of("{\"m\":\"\xf0\x9f\x8e\xb2\"}");
    EXPECT_EQ(raw.firstDifference(script::StateDigest::of(R"({"m":"\ud83c\udfb2"})")),
              std::nullopt);
    EXPECT_EQ(raw.firstDifference(script::StateDigest::of(R"({"m":"\ud83c\udfb3"})")), "m");
    EXPECT_EQ(raw.firstDifference(script::StateDigest::of(R"({"m":"\ud83c"})")), "m");
    EXPECT_EQ(raw.firstDifference(script::StateDigest::of(R"({"m":"\udfb2\ud83c"})")), "m");
}

// A list of messages far longer than a read's buffer, cut anywhere, is read
// as a value, spelled either way, without keeping it.
TEST(StateDigest, ReadsALongValueInSmallPieces) {
    std::string plain = R"({"lngScore":12,"messages":[)";
    std::string escaped = R"({ "messages" : [ )";
    for (int i = 0; i < 20000; ++i) {
        plain += std::string(i > 0 ? "," : "") + "\"Teško " + std::to_string(i) + "\"";
        escaped += std::string(i > 0 ? " , " : "") + "\"Te\\u0161ko " + std::to_string(i) + "\"";
    }
    plain += "]}";
    escaped += R"( ], "lngScore" : 1.2e1 })";
    ASSERT_GT(plain.size(), 200'000u);
    std::string changed = plain;
    changed.replace(changed.find("ko 13579"), 8, "ko 13578");
    const script::StateDigest whole = script::StateDigest::of(plain);
    ASSERT_TRUE(whole.complete());
    for (std::size_t step : {1u, 3u, 4096u}) {
        script::StateDigest pieces;
        for (std::size_t at = 0; at < escaped.size(); at += step)
            pieces.feed(escaped.substr(at, step));
        EXPECT_TRUE(pieces.complete()) << step;
        EXPECT_EQ(pieces.firstDifference(whole), std::nullopt) << step;
        script::StateDigest other;
        for (std::size_t at = 0; at < changed.size(); at += step)
            other.feed(changed.substr(at, step));
        EXPECT_EQ(other.firstDifference(whole), "messages") << step;
    }
}

// A recording's closing state comes a buffer at a time, cut anywhere.
TEST(StateDigest, ReadsTheSameInPiecesAsWhole) {
    const std::string state = std::string(kState) + "\r";
    for (std::size_t step : {1u, 2u, 7u, 64u}) {
        script::StateDigest pieces;
        for (std::size_t at = 0; at < state.size(); at += step) pieces.feed(state.substr(at, step));
        EXPECT_EQ(pieces, script::StateDigest::of(kState)) << step;
    }
}

// Only one whole JSON object, with nothing after it, is a state.
TEST(StateDigest, TakesNothingButOneObject) {
    for (const char* text : {"",
                             "{",
                             R"({"a":1)",
                             R"({"a":1} x)",
                             R"([1,2])",
                             R"({"a" 1})",
                             R"({"a":1,})",
                             "{} {}",
                             "heading",
                             R"({"a":01})",
                             R"({"a":1.})",
                             R"({"a":.5})",
                             R"({"a":1e})",
                             R"({"a":-})",
                             R"({"a":tru})",
                             R"({"a":"\x"})",
                             R"({"a":"\u12g4"})",
                             R"({"a":[1,]})",
                             R"({"a":[1}})",
                             "{\"a\":\"\x01\"}",
                             R"({"a":{"b":1,}})",
                             R"({"a":1 2})",
                             R"({"a":1e+})"}) {
        EXPECT_FALSE(script::StateDigest::of(text).complete()) << text;
    }
    for (const char* text : {"{}", R"( {"a":1} )", R"({"a" : [ 1 , 2 ] , "b":"x"})"}) {
        EXPECT_TRUE(script::StateDigest::of(text).complete()) << text;
    }
}

}  // namespace
}  // namespace zidolom
