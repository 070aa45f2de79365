// The page's side of the core that needs no browser, built for the desktop:
// its clocks' rules, its view's areas, and what its listing says of a file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "script/script_lines.h"
#include "web/kept_facts.h"
#include "web/web_clock.h"
#include "web/web_outputs.h"

namespace zidolom {
namespace {

// A clock's calls in order, and after each the period the page ticks at and
// whether the page must start its wait again.
struct ClockStep {
    const char* call;
    int32_t value;
    int32_t ticking;
    bool newRhythm;
};

void apply(WebClock& clock, const ClockStep& step) {
    const std::string call = step.call;
    if (call == "period") clock.setPeriod(step.value);
    if (call == "enable") clock.setEnabled(static_cast<int16_t>(step.value));
    if (call == "release") clock.release();
}

TEST(WebClock, TicksAsTheDesktopClockDoes) {
    const struct {
        const char* name;
        std::vector<ClockStep> steps;
    } cases[] = {
        {"a started clock waits for its first period",
         {{"enable", -1, 0, true}, {"period", 10, 10, true}}},
        {"starting a running clock keeps its rhythm",
         {{"period", 10, 0, true}, {"enable", -1, 10, true}, {"enable", -1, 10, false}}},
        {"the same period changes nothing, a new one restarts the wait",
         {{"period", 10, 0, true},
          {"enable", -1, 10, true},
          {"period", 10, 10, false},
          {"period", 8, 8, true}}},
        {"a stopped clock starts a new rhythm when started again",
         {{"period", 10, 0, true},
          {"enable", -1, 10, true},
          {"enable", 0, 0, false},
          {"enable", -1, 10, true}}},
        {"nothing ticks after a release",
         {{"period", 10, 0, true},
          {"enable", -1, 10, true},
          {"release", 0, 0, false},
          {"enable", -1, 0, false},
          {"period", 16, 0, false}}},
    };
    for (const auto& one : cases) {
        WebClock clock;
        for (const ClockStep& step : one.steps) {
            const uint32_t before = clock.rhythm();
            apply(clock, step);
            EXPECT_EQ(clock.tickingPeriod(), step.ticking) << one.name << ": " << step.call;
            EXPECT_EQ(clock.rhythm() != before, step.newRhythm) << one.name << ": " << step.call;
        }
    }
}

TEST(WebView, AreasBeyondItsCapBecomeTheOneThatHoldsThemAll) {
    WebView view;
    for (std::size_t at = 0; at < WebView::kMostAreas; ++at) {
        view.playfieldChanged({static_cast<int>(at) * 10, 5, 6, 6});
    }
    view.playfieldChanged({0, 400, 3, 2});
    const std::vector<Rect> changed = view.takeChanged();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].left, 0);
    EXPECT_EQ(changed[0].top, 5);
    EXPECT_EQ(changed[0].width, static_cast<int>(WebView::kMostAreas - 1) * 10 + 6);
    EXPECT_EQ(changed[0].height, 397);
    EXPECT_TRUE(view.takeChanged().empty());
    view.playfieldChanged({1, 1, 0, 4});
    EXPECT_TRUE(view.takeChanged().empty());
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(KeptFacts, ListsARecordingByItsClosingStateAndPlayTime) {
    const std::string recording = fileText(ZIDOLOM_RECORDINGS "/short_rally.sim");
    const nlohmann::json facts = nlohmann::json::parse(keptFacts("short_rally.sim", recording));
    EXPECT_EQ(facts["fault"], "");
    EXPECT_NE(facts["played"], "-");
    EXPECT_EQ(facts["level"], 2);
    EXPECT_EQ(facts["score"], 1);
    EXPECT_EQ(facts["balls"], 4);
    EXPECT_TRUE(facts["started"].is_null());
}

TEST(KeptFacts, TellsAFileThatIsNoRecordingInTheDesktopsWords) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"hello\n", "notes.sim: not a Zidolom recording (line 1 is no line of a game)"},
        {"load\nkey down 99999\n", "notes.sim: line 2: expected a whole number"},
    };
    for (const auto& one : cases) {
        const nlohmann::json facts = nlohmann::json::parse(keptFacts("notes.sim", one.text));
        EXPECT_TRUE(facts["fault"].get<std::string>().starts_with(one.fault)) << facts["fault"];
        EXPECT_EQ(facts["played"], "-");
        EXPECT_TRUE(facts["level"].is_null());
    }
}

// The page keeps a run from its first recorded line that serves.
TEST(KeptFacts, OnlyADrawIsAServe) {
    EXPECT_TRUE(script::holdsAServe("rand 0.5 0.25"));
    EXPECT_FALSE(script::holdsAServe("random 0.5"));
    EXPECT_FALSE(script::holdsAServe("key down 13"));
    EXPECT_FALSE(script::holdsAServe("# rand 0.5"));
}

}  // namespace
}  // namespace zidolom
