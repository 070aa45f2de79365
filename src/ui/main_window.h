#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <utility>

#include "engine/game.h"
#include "platform/desktop_ports.h"
#include "platform/pictures.h"
#include "session/game_session.h"
#include "ui/record_dialogs.h"

class QLabel;
class QAction;
class QMenu;
class QKeyEvent;

namespace zidolom {

class PlayfieldWidget;

// frmZidolom: the game window. It lays out the menus, the labels and the
// playfield, hands keys, clock ticks, menu commands and the close request to
// the session (which plays, records or replays them), and shows what the game
// changed. It keeps the game only to paint it.
class MainWindow : public QMainWindow, public View {
    Q_OBJECT

  public:
    // ports: what the game plays through; mode: whether the game is played
    // live, recorded or replayed.
    explicit MainWindow(DesktopPorts& ports, PlayMode mode = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    void playfieldChanged(const Rect& area) override;
    void controlsChanged() override;

    const Game& game() const { return session_.game(); }

    // What ends the program once the closing show is over; by default the
    // process ends at once with status 0.
    void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildLabels();
    void buildPlayfield();
    void sizeLabels();
    // A key during a replay that changes its pace; false for any other key.
    bool paceKey(const QKeyEvent& event);
    void showReplayCaption();
    ClockReading readClock(GameClock clock) const;

    DesktopPorts& ports_;
    QtNamePrompt prompt_{this};
    QtMessageBox messages_{this};
    GameSession session_;
    LoadedPictures pictures_;

    QWidget* client_ = nullptr;
    PlayfieldWidget* picField_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblBallsLeft_ = nullptr;
    QAction* mnuSound_ = nullptr;
    QMenu* mnuLevelMain_ = nullptr;
    std::array<QAction*, 3> mnuLevel_{};
    bool closing_ = false;
    std::function<void()> programEnd_;
};

}  // namespace zidolom
