#include "engine/difficulty.h"

#include "engine/game.h"

namespace zidolom {

void Game::SelectLevel(int16_t index) {
    controls_.mnuLevelChecked = {};
    const LevelPeriods& periods = kLevelPeriods[static_cast<size_t>(index)];
    if (BallTimer_ != nullptr) BallTimer_->setPeriod(periods.ball);
    if (PaddleTimer_ != nullptr) PaddleTimer_->setPeriod(periods.paddle);
    periods_ = periods;
    st_.intLevel = index;
    controls_.mnuLevelChecked[static_cast<size_t>(index)] = true;
    writeScoreLabel();
}

void Game::mnuLevel_Click(int16_t index) {
    // The menu has one item a level; anything else is no click at all. A
    // closing game keeps its level.
    if (controls_.mnuLevelMainEnabled && index >= 0 && index < kLevelCount &&
        PaddleTimer_ != nullptr) {
        SelectLevel(index);
    }
}

void Game::ReleaseClocks() {
    if (BallTimer_ != nullptr) BallTimer_->setEnabled(0);
    if (PaddleTimer_ != nullptr) PaddleTimer_->setEnabled(0);
    if (BallTimer_ != nullptr) BallTimer_->release();
    BallTimer_ = nullptr;
    if (PaddleTimer_ != nullptr) PaddleTimer_->release();
    PaddleTimer_ = nullptr;
}

}  // namespace zidolom
