#include "session/recording_check.h"

#include "script/script_error.h"
#include "script/script_reader.h"
#include "session/headless_stage.h"
#include "session/script_runner.h"
#include "session/solid_pictures.h"

namespace zidolom {

namespace {

// Plays the lines until the first that ends a replay, writing down why.
void playThrough(ScriptReader& reader, ScriptRunner& runner, RecordingCheck& check) {
    try {
        while (const std::optional<ScriptLine> line = reader.next()) {
            check.anyCommand = true;
            check.loaded = check.loaded || std::holds_alternative<script::Load>(line->command);
            try {
                runner.run(line->command);
                check.endsOnItsState = std::holds_alternative<script::RecordedState>(line->command);
            } catch (const StateDiffers& differs) {
                check.difference = atLine(line->number, differs.what());
                return;
            } catch (const ScriptError& error) {
                check.fault = atLine(line->number, error.what());
                check.faultLine = line->number;
                return;
            }
        }
        runner.scriptEnded();
    } catch (const ScriptError& error) {
        check.fault = error.what();
        check.faultLine = reader.lineNumber();
    }
}

}  // namespace

RecordingCheck checkRecording(std::istream& script) {
    HeadlessStage headless;
    ScriptRunner runner(headless.stage(), std::nullopt,
                        [](const script::Load& load) { return solidPictures(load); },
                        {.answers = nullptr, .keepLog = true, .replay = true});
    ScriptReader reader(script);
    RecordingCheck check;
    playThrough(reader, runner, check);
    check.playTime = runner.playTime();
    if (runner.loaded()) {
        const GameState& ended = runner.game().state();
        check.level = ended.intLevel;
        check.score = ended.lngScore;
        check.balls = ended.intBalls;
    }
    return check;
}

}  // namespace zidolom
