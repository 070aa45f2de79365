#include "web/web_game.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "script/script_lines.h"

#include "web/kept_facts.h"
#include "web/page_calls.h"
#include "web/text_script_file.h"

namespace zidolom {

std::string WebBoxes::InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    return page::askName(prompt, title, defaultText);
}

void WebBoxes::MsgBox(const std::string& text, const std::string& title) {
    page::tell(text, title);
}

void PageRecording::writeLine(const std::string& line) {
    page::recorded(line, script::holdsAServe(line));
}

void PageRecording::stop(const std::string& reason) {
    page::recordingGivenUp(reason);
}

void PageRecording::finished() {
    page::recordingFinished();
}

namespace {

// The line after a record game's heading that names its record, as the
// desktop's games folder writes it.
std::string factsLine(const RecordSet& set) {
    const nlohmann::json facts = {
        {"level", set.level},
        {"score", set.score},
        {"name", set.name},
        {"started", page::runStarted()},
        {"played", page::secondsSinceRunStarted()},
    };
    return "# record game " + facts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void keepRecordGame(const RecordSet& set) {
    std::string closing;
    for (const std::string& line : script::stateLines(set.stateJson)) closing += line + '\n';
    page::recordGameSet(set.level, factsLine(set), closing);
}

RecordedPlay recordedInPage() {
    RecordedPlay mode;
    mode.recordSet = keepRecordGame;
    mode.recording = std::make_unique<PageRecording>();
    mode.heading = "Zidolom " ZIDOLOM_VERSION
                   " game, recorded in a browser. Replay it with zidolom-sim < FILE or zidolom "
                   "--replay FILE.";
    return mode;
}

}  // namespace

WebGame::WebGame(FieldPictures pictures) : WebGame(std::move(pictures), recordedInPage()) {}

WebGame::WebGame(FieldPictures pictures, ReplayedPlay replay)
    : WebGame(std::move(pictures), PlayMode(std::move(replay))) {
    session_->onReplayEnded([this](bool differed) {
        replayEnded_ = true;
        replayDiffered_ = differed;
    });
}

WebGame::WebGame(FieldPictures pictures, PlayMode mode) : pictures_(std::move(pictures)) {
    session_ = std::make_unique<GameSession>(
        Stage{ballClock_, paddleClock_, cues_, view_,
              [this](GameClock which) { return clock(which).reading(); }},
        PlayerPorts{random_, boxes_, boxes_, store_}, std::move(mode));
    session_->load(pictures_.engine());
    painter_ = std::make_unique<FieldPainter>(session_->game().playfield(), pictures_);
}

ReplayedPlay replayOfText(std::shared_ptr<const std::string> text, const std::string& name,
                          long long length) {
    ReplayedPlay replay;
    replay.script = std::make_unique<ScriptStream>(std::make_unique<TextScriptFile>(text));
    replay.name = name;
    replay.length = length;
    return replay;
}

}  // namespace zidolom
