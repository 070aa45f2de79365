#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/high_scores.h"
#include "script/script_reader.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session/headless_stage.h"
#include "session/script_runner.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"
#include "support/save_setting.h"

namespace zidolom {
namespace {

// A recorded run of games whose game overs ask for a name: the answers are
// typed while the paddle clock ticks on, another game sets a record while
// the second prompt is open, and from the third on the store refuses saves. Each
// answer is then written in two pieces, as a long text is.
std::string promptedGames() {
    FakeWindow window;
    saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "1", "3");
    for (const char* name : {"Ana", "", "Ivo Robot", "Eva", "Lu", "Mia"})
        window.prompt.answer(name);
    auto sink = std::make_unique<LinesKept>();
    LinesKept& lines = *sink;
    RecordedPlay mode;
    mode.recording = std::move(sink);
    GameSession session(window.stage(), window.player(), std::move(mode));
    const auto tick = [&](GameClock clock) {
        if (clockRuns(session.game(), clock)) session.tick(clock);
    };
    int prompts = 0;
    window.prompt.onShow([&] {
        for (int i = 0; i < 3; ++i) tick(GameClock::Paddle);
        if (++prompts == 2) {
            saveSetting(window.store, HighScores::kApplication, HighScores::kSection, "1", "4");
        }
        if (prompts == 3) window.store.refuseWrites();
    });
    session.load(solidPictures());
    std::mt19937 dice(5);
    for (int step = 0; step < 60000; ++step) {
        if (step % 500 == 0) session.key({true, 13});
        if (step % 500 == 1) session.key({false, 13});
        if (session.game().state().intBalls == 0) session.menu({script::Menu::NewGame});
        tick(dice() % 3 == 0 ? GameClock::Paddle : GameClock::Ball);
    }
    session.closing();
    return std::regex_replace(lines.text(), std::regex("\nanswer (.)([^\n]*)"),
                              "\npiece $1\nanswer $2");
}

std::vector<script::ScriptLine> linesOf(const std::string& script) {
    std::istringstream in(script);
    script::ScriptReader reader(in);
    std::vector<script::ScriptLine> lines;
    while (std::optional<script::ScriptLine> line = reader.next())
        lines.push_back(std::move(*line));
    return lines;
}

struct Played {
    explicit Played(std::ostream& answers)
        : runner(headless.stage(), std::nullopt,
                 [](const script::Load& load) { return solidPictures(load); },
                 {.answers = &answers, .keepLog = true, .replay = true}) {}

    void run(const std::vector<script::ScriptLine>& lines, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) runner.run(lines[i].command);
        if (to == lines.size()) runner.scriptEnded();
    }

    HeadlessStage headless;
    ScriptRunner runner;
};

// The lines where the runner holds something of a line still to come: an
// answer-after, the event it holds, a piece, a refused or foreign save
// waiting; and where it holds what happened, and the state line read.
std::set<std::size_t> cutsOf(const std::vector<script::ScriptLine>& lines) {
    std::set<std::size_t> cuts;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string word = lines[i].text.substr(0, lines[i].text.find(' '));
        const bool held = word == "answer-after" || word == "piece" || word == "answer" ||
                          word == "refuse-save" || word == "foreign-save" || word == "state";
        for (std::size_t near = i; held && near <= i + 2 && near <= lines.size(); ++near) {
            cuts.insert(near);
        }
        if (i % 211 == 0) cuts.insert(i);
    }
    return cuts;
}

// A runner restored from another's snapshot at any line goes on as the
// other does: the same state lines answered, the same state at the end,
// whatever it held at the cut.
TEST(RunnerSnapshot, ARestoredRunnerGoesOnAsTheOriginal) {
    const std::string script = promptedGames();
    const std::regex held("\n(answer-after|piece|refuse-save|foreign-save|state)[ \n]");
    std::set<std::string> found;
    for (auto at = std::sregex_iterator(script.begin(), script.end(), held);
         at != std::sregex_iterator(); ++at) {
        found.insert((*at)[1]);
    }
    EXPECT_EQ(found.size(), 5u);
    const std::vector<script::ScriptLine> lines = linesOf(script);
    for (const std::size_t cut : cutsOf(lines)) {
        std::ostringstream originalAnswers;
        Played original(originalAnswers);
        original.run(lines, 0, cut);
        originalAnswers.str({});
        std::ostringstream restoredAnswers;
        Played restored(restoredAnswers);
        restored.runner.restore(original.runner.snapshot());
        original.run(lines, cut, lines.size());
        restored.run(lines, cut, lines.size());
        ASSERT_EQ(restoredAnswers.str(), originalAnswers.str()) << "cut before line " << cut;
        ASSERT_EQ(restored.runner.stateSoFar(), original.runner.stateSoFar()) << cut;
        ASSERT_EQ(restored.runner.playTime(), original.runner.playTime()) << cut;
    }
}

}  // namespace
}  // namespace zidolom
