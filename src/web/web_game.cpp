#include "web/web_game.h"

#include <utility>

#include "web/kept_facts.h"
#include "web/page_calls.h"

namespace zidolom {

std::string WebBoxes::InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    return page::askName(prompt, title, defaultText);
}

void WebBoxes::MsgBox(const std::string& text, const std::string& title) {
    page::tell(text, title);
}

void PageRecording::writeLine(const std::string& line) {
    page::recorded(line, servesABall(line));
}

void PageRecording::stop(const std::string& reason) {
    page::recordingGivenUp(reason);
}

void PageRecording::finished() {
    page::recordingFinished();
}

namespace {

RecordedPlay recordedInPage() {
    RecordedPlay mode;
    mode.recording = std::make_unique<PageRecording>();
    mode.heading = "Zidolom " ZIDOLOM_VERSION
                   " game, recorded in a browser. Replay it with zidolom-sim < FILE or zidolom "
                   "--replay FILE.";
    return mode;
}

}  // namespace

WebGame::WebGame(FieldPictures pictures) : pictures_(std::move(pictures)) {
    session_ = std::make_unique<GameSession>(
        Stage{ballClock_, paddleClock_, cues_, view_,
              [this](GameClock which) { return clock(which).reading(); }},
        PlayerPorts{random_, boxes_, boxes_, store_}, recordedInPage());
    session_->load(pictures_.engine());
    painter_ = std::make_unique<FieldPainter>(session_->game().playfield(), pictures_);
}

}  // namespace zidolom
