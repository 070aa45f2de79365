/*
 * Both clocks' ticks end in steer(), which sends key events only when the wanted arrow changes;
 * heldKey_ carries that key between ticks. Serving happens on the paddle tick, because a stopped
 * ball clock gives no ticks.
 */
#include "ball_follower.h"

#include <QApplication>
#include <QKeyEvent>

#include "menu_item.h"
#include "platform/qt_clock.h"
#include "ui/game_texts.h"
#include "ui/main_window.h"

namespace {

// The paddle stands still while its middle is this close to the ball's.
constexpr int kDeadBand = 4;

const zidolom::QtClock& qtClock(const zidolom::Clock* clock) {
    // The clock must not be null; the reference cast throws std::bad_cast if it is another kind.
    return dynamic_cast<const zidolom::QtClock&>(*clock);
}

}  // namespace

BallFollower::BallFollower(zidolom::MainWindow& window)
    : window_(window), newGame_(menuItem(window, zidolom::texts::kNewGame)) {
    const zidolom::Game& game = window.game();
    connect(&qtClock(game.BallTimer()), &zidolom::QtClock::tick, this, &BallFollower::onBallTick);
    connect(&qtClock(game.PaddleTimer()), &zidolom::QtClock::tick, this,
            &BallFollower::onPaddleTick);
}

void BallFollower::onBallTick() {
    ++ballTicks_;
    steer();
}

void BallFollower::onPaddleTick() {
    const zidolom::Game& game = window_.game();
    if (game.BallTimer() != nullptr && game.BallTimer()->running() == 0) {
        // The new game comes first, so the Return key reaches it.
        if (game.state().intBalls <= 0) newGame_->trigger();
        click(Qt::Key_Return);
        ++serves_;
    }
    steer();
}

void BallFollower::steer() {
    const zidolom::GameState& st = window_.game().state();
    const int paddleMiddle = window_.game().playfield().picPaddle().left + st.intPaddleWidth / 2;
    const int ballMiddle = st.intBallX + st.intBallSize / 2;
    int wanted = 0;
    // With the paddle's middle at 105, a ball at 100 asks for Left, one at 101 for no key.
    if (ballMiddle < paddleMiddle - kDeadBand) wanted = Qt::Key_Left;
    if (ballMiddle > paddleMiddle + kDeadBand) wanted = Qt::Key_Right;
    if (wanted == heldKey_) return;
    // Releasing first keeps both arrows from being held at once.
    if (heldKey_ != 0) key(QEvent::KeyRelease, heldKey_);
    if (wanted != 0) key(QEvent::KeyPress, wanted);
    heldKey_ = wanted;
}

void BallFollower::key(QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    // sendEvent returns after delivery, so a local event is enough.
    QApplication::sendEvent(&window_, &event);
}

void BallFollower::click(int key) {
    this->key(QEvent::KeyPress, key);
    this->key(QEvent::KeyRelease, key);
}
