#include "session/recording_check.h"

#include <utility>

#include "script/script_error.h"
#include "script/script_reader.h"
#include "session/box_watch.h"
#include "session/headless_stage.h"
#include "session/script_runner.h"
#include "session/solid_pictures.h"

namespace zidolom {

namespace {

// Keeps the replay as it stands after each line, where one is due.
class SnapshotTaker {
  public:
    explicit SnapshotTaker(std::istream& script) : script_(script) {}

    void after(const script::ScriptLine& line, const script::ScriptReader& reader,
               const ScriptRunner& runner) {
        boxes_.note(line.command, runner.boxesOpened());
        // The comment after a state line is read as that state only just
        // after it, so no snapshot lies between them.
        if (!runner.loaded() || std::holds_alternative<script::State>(line.command) ||
            !snapshots_->due(runner.playTime())) {
            return;
        }
        const std::streamoff read = script_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        if (read < 0) return;
        const std::streamoff offset = read - static_cast<std::streamoff>(reader.heldAhead());
        snapshots_->keep(
            {runner.snapshot(), boxes_, {static_cast<std::uint64_t>(offset), line.number}});
    }

    std::shared_ptr<const ReplaySnapshots> taken() { return std::move(snapshots_); }

  private:
    std::istream& script_;
    BoxWatch boxes_;
    std::shared_ptr<ReplaySnapshots> snapshots_ = std::make_shared<ReplaySnapshots>();
};

// Plays the lines until the first that ends a replay, writing down why.
void playThrough(script::ScriptReader& reader, ScriptRunner& runner, RecordingCheck& check,
                 SnapshotTaker* snapshots) {
    try {
        while (const std::optional<script::ScriptLine> line = reader.next()) {
            check.anyCommand = true;
            check.loaded = check.loaded || std::holds_alternative<script::Load>(line->command);
            try {
                runner.run(line->command);
                check.endsOnItsState = std::holds_alternative<script::RecordedState>(line->command);
            } catch (const script::StateDiffers& differs) {
                check.difference = script::atLine(line->number, differs.what());
                return;
            } catch (const script::ScriptError& error) {
                check.fault = script::atLine(line->number, error.what());
                check.faultLine = line->number;
                return;
            }
            if (snapshots != nullptr) snapshots->after(*line, reader, runner);
        }
        runner.scriptEnded();
    } catch (const script::ScriptError& error) {
        check.fault = error.what();
        check.faultLine = reader.lineNumber();
    }
}

}  // namespace

RecordingCheck checkRecording(std::istream& script, std::optional<Pictures> replayPictures) {
    HeadlessStage headless;
    ScriptRunner runner(headless.stage(), std::nullopt,
                        [&replayPictures](const script::Load& load) {
                            return replayPictures ? *replayPictures : solidPictures(load);
                        },
                        {.answers = nullptr, .keepLog = true, .replay = true});
    script::ScriptReader reader(script);
    RecordingCheck check;
    std::optional<SnapshotTaker> snapshots;
    if (replayPictures) snapshots.emplace(script);
    playThrough(reader, runner, check, snapshots ? &*snapshots : nullptr);
    check.playTime = runner.playTime();
    if (runner.loaded()) {
        const GameState& ended = runner.game().state();
        check.level = ended.intLevel;
        check.score = ended.lngScore;
        check.balls = ended.intBalls;
    }
    if (snapshots) check.snapshots = snapshots->taken();
    return check;
}

}  // namespace zidolom
