#include "replay_frames.h"

#include <utility>

namespace zidolom {

// The replay answers nothing and starts where its script does; the film's
// maker says which moments it shows.
ReplayFrames::ReplayFrames(ReplayedPlay play, Heard heard) : cues_(*this, std::move(heard)) {
    play.answers = nullptr;
    play.errors = &errors_;
    play.from.reset();
    Stage stage = stage_.stage();
    auto session = std::make_unique<GameSession>(
        Stage{stage.ballClock, stage.paddleClock, cues_, window_, std::move(stage.readClock)},
        PlayerPorts{random_, window_.prompt(), stage_.outputs, store_}, std::move(play));
    session_ = session.get();
    window_.play(std::move(session));
    window_.adjustSize();
    picture_ = QImage(window_.size(), QImage::Format_RGB32);
}

// The session tells it as a line of the program's own: "zidolom: NAME: ...\n".
std::string ReplayFrames::fault() const {
    std::string told = errors_.str();
    if (!told.empty() && told.back() == '\n') told.pop_back();
    const std::string program = "zidolom: ";
    return told.starts_with(program) ? told.substr(program.size()) : told;
}

bool ReplayFrames::playTo(long long ms) {
    session_->playTo(ms, true);
    return ended() || playTime() >= ms;
}

// The window is rendered whole, as the screen would show it; it is never
// shown, so nothing else paints it meanwhile.
const QImage& ReplayFrames::picture() {
    window_.render(&picture_);
    return picture_;
}

}  // namespace zidolom
