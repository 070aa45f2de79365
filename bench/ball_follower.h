#pragma once

#include <QEvent>
#include <QObject>

class QAction;

namespace zidolom {
class MainWindow;
}

// Plays the game window like a steady player, so it can be measured with a
// ball in flight: keeps the paddle under the ball with the arrow keys, serves
// whenever the ball waits and starts a new game when the balls are gone. It
// acts on the game clocks' own ticks, so it adds no timer of its own, and it
// speaks to the window only through key events, as a player does.
class BallFollower : public QObject {
    Q_OBJECT

  public:
    explicit BallFollower(zidolom::MainWindow& window);

    int ballTicks() const { return ballTicks_; }
    int serves() const { return serves_; }

  private:
    void onBallTick();
    void onPaddleTick();
    void steer();
    void key(QEvent::Type type, int key);
    void click(int key);

    zidolom::MainWindow& window_;
    QAction* newGame_;
    int heldKey_ = 0;
    int ballTicks_ = 0;
    int serves_ = 0;
};
