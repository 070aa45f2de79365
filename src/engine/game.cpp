/*
 * Turns the window's events into changes of the game's shared state. Form_Load lays out the field
 * and has to come first; after it, keys set the paddle's direction or serve, and the clock ticks
 * do the moving. Label and menu changes go into controls_, and then the view is told. The clock
 * pointers double as a sign of life: null before loading and after ReleaseClocks.
 */
#include "engine/game.h"

#include <algorithm>
#include <utility>

#include "engine/difficulty.h"
#include "engine/field_size.h"
#include "engine/key_codes.h"

namespace zidolom {

// field_ is built from ports_, so ports_ must stay declared ahead of it in the class.
Game::Game(Ports ports) : ports_(std::move(ports)), field_(ports_.view) {}

void Game::Form_Load(Pictures pictures) {
    BallTimer_ = &ports_.ballClock;
    PaddleTimer_ = &ports_.paddleClock;
    BallTimer_->setMode(1);
    BallTimer_->setSubordinateValue(2);
    PaddleTimer_->setMode(1);
    PaddleTimer_->setSubordinateValue(2);
    PaddleTimer_->setEnabled(-1);
    field_.createSlots(pictures.blockWidth, pictures.blockHeight);

    // The sizes are read here because the sprites are moved away by setSprites below.
    st_.intBallSize = static_cast<int16_t>(pictures.ball.width);
    st_.intBlockHeight = static_cast<int16_t>(pictures.blockHeight);
    st_.intBlockWidth = static_cast<int16_t>(pictures.blockWidth);
    st_.intPaddleHeight = static_cast<int16_t>(pictures.paddle.height);
    st_.intPaddleWidth = static_cast<int16_t>(pictures.paddle.width);
    field_.setSprites(std::move(pictures.ball), std::move(pictures.paddle));
    // A ball of 6 and a paddle height of 6 put the paddle at 69 * 6 - 2 * 6 = 402.
    st_.intPaddleY = static_cast<int16_t>(paddleLine(st_.intBallSize, st_.intPaddleHeight));
    st_.intFieldLeft = kFieldLeft;
    st_.intFieldWidth = static_cast<int16_t>(fieldWidth(st_.intBallSize));
    field_.setDrawingArea(st_.intFieldWidth - 2, fieldHeight(st_.intBallSize) - 2);
    std::copy(kLevelNames.begin(), kLevelNames.end(), st_.vntLevelNames.begin());

    // The level names must be in st_ by now, since SelectLevel writes the score label from them.
    SelectLevel(1);
    ports_.random.Randomize();
    NewGame();
}

void Game::Form_KeyDown(int16_t keyCode) {
    switch (keyCode) {
        case kKeyLeft:
        case kKeyNumpad4:
            st_.intPaddleDir = -1;
            break;
        case kKeyRight:
        case kKeyNumpad6:
            st_.intPaddleDir = 1;
            break;
        case kKeyEnter:
            // Once the clocks are released the game is closing: nothing serves.
            if (BallTimer_ != nullptr && BallTimer_->running() != -1) ServeBall();
            break;
        default:
            break;
    }
}

void Game::Form_KeyUp(int16_t keyCode) {
    switch (keyCode) {
        case kKeyLeft:
        case kKeyNumpad4:
            // With Left held and then Right pressed the direction is 1, and letting go of Left
            // must not stop the paddle.
            if (st_.intPaddleDir == -1) st_.intPaddleDir = 0;
            break;
        case kKeyRight:
        case kKeyNumpad6:
            if (st_.intPaddleDir == 1) st_.intPaddleDir = 0;
            break;
        default:
            break;
    }
}

void Game::mnuNewGame_Click() {
    // Once the clocks are released the game is closing: no new game starts.
    if (PaddleTimer_ != nullptr) NewGame();
}

void Game::mnuSound_Click() {
    // The complement swaps -1 and 0, so the flag stays a 16-bit truth value.
    controls_.mnuSoundChecked = static_cast<int16_t>(~controls_.mnuSoundChecked);
    ports_.view.controlsChanged();
}

void Game::playCue(Cue cue) {
    if (controls_.mnuSoundChecked != 0) ports_.cues.PlayCue(cue);
}

void Game::writeScoreLabel() {
    controls_.lblScore =
        st_.vntLevelNames[static_cast<size_t>(st_.intLevel)] + ": " + std::to_string(st_.lngScore);
    ports_.view.controlsChanged();
}

void Game::writeBallsLabel() {
    controls_.lblBallsLeft = "Broj loptica: " + std::to_string(st_.intBalls);
    ports_.view.controlsChanged();
}

void Game::setLevelMenuEnabled(bool enabled) {
    controls_.mnuLevelMainEnabled = enabled;
    ports_.view.controlsChanged();
}

void Game::stopBallClock() {
    if (BallTimer_ != nullptr) BallTimer_->setEnabled(0);
}

}  // namespace zidolom
