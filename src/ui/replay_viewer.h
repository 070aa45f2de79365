#pragma once

#include <QObject>
#include <optional>

class QKeyEvent;
class QMainWindow;
class QTimer;

namespace zidolom {

class GameSession;

// The viewer's part of a window that shows a replay: the pace and jump keys,
// which never reach the replayed game, and the caption that says where the
// replay stands, at what pace, and at its end how it ended.
class ReplayViewer : public QObject {
  public:
    // Follows the replay the session plays in the window; both outlive it.
    ReplayViewer(QMainWindow& window, GameSession& session);

    // A key that changes the replay's pace or place; false for any other key.
    bool key(const QKeyEvent& event);

  private:
    void askJump(const QKeyEvent& event);
    void makeAskedJump();
    void jumpTo(long long ms);
    // The caption of a replay still playing: where it is, at what pace.
    void showPlace();

    QMainWindow& window_;
    GameSession& session_;
    // The jump a replay's jump key asked for, made once the keys that came
    // meanwhile are heard: whether only a held key's repeats asked for it.
    struct AskedJump {
        int key = 0;
        bool byRepeat = false;
    };
    std::optional<AskedJump> jumpAsked_;
    QTimer* jumpTimer_ = nullptr;
    bool toldNoWayBack_ = false;
    bool toldNoWayOn_ = false;
    // Until the viewer's next key.
    bool noWayBackShown_ = false;
    bool noWayOnShown_ = false;
};

}  // namespace zidolom
