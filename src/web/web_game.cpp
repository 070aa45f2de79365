#include "web/web_game.h"

#include <utility>

#include "web/page_calls.h"

namespace zidolom {

std::string WebBoxes::InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    return page::askName(prompt, title, defaultText);
}

void WebBoxes::MsgBox(const std::string& text, const std::string& title) {
    page::tell(text, title);
}

WebGame::WebGame(FieldPictures pictures) : pictures_(std::move(pictures)) {
    session_ = std::make_unique<GameSession>(
        Stage{ballClock_, paddleClock_, cues_, view_,
              [this](GameClock which) { return clock(which).reading(); }},
        PlayerPorts{random_, boxes_, boxes_, store_}, LivePlay{});
    session_->load(pictures_.engine());
    painter_ = std::make_unique<FieldPainter>(session_->game().playfield(), pictures_);
}

}  // namespace zidolom
