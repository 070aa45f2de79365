#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/difficulty.h"
#include "engine/ports.h"
#include "platform/pictures.h"
#include "ui/record_dialogs.h"

class QLabel;
class QAction;
class QMenu;
class QKeyEvent;

namespace zidolom {

class Game;
class GameSession;
class PlayfieldWidget;
class ReplayViewer;

// frmZidolom: the game window. It lays out the menus, the labels and the
// playfield, hands keys, menu commands and the close request to the session
// (which plays, records or replays them), shows what the game changed, and
// shows the boxes the game asks through. It keeps the game only to paint it.
class MainWindow : public QMainWindow, public View {
    Q_OBJECT

  public:
    // Makes the game the window shows, on the window's view and boxes, and
    // loads it: the window hands it its input from then on.
    using SessionMaker = std::function<std::unique_ptr<GameSession>(MainWindow& window)>;

    // The window whole: its menus, labels and playfield, showing the game
    // made for it, painted with the pictures. programEnd ends the program
    // once the closing show is over; without one the window stays where the
    // show left it.
    MainWindow(LoadedPictures pictures, const SessionMaker& makeSession,
               std::function<void()> programEnd);
    ~MainWindow() override;

    // The boxes a game shown here asks through, over this window.
    NamePrompt& prompt() { return prompt_; }
    MessageBox& messages() { return messages_; }

    void playfieldChanged(const Rect& area) override;
    void controlsChanged() override;

    const Game& game() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildLabels();
    void buildPlayfield();
    void sizeLabels();
    void listenForKeys();

    QtNamePrompt prompt_{this};
    QtMessageBox messages_{this};
    LoadedPictures pictures_;
    std::unique_ptr<GameSession> session_;
    // Only while a replay is shown; it goes before the session it follows.
    std::unique_ptr<ReplayViewer> viewer_;

    QWidget* client_ = nullptr;
    PlayfieldWidget* picField_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblBallsLeft_ = nullptr;
    QAction* mnuSound_ = nullptr;
    QMenu* mnuLevelMain_ = nullptr;
    std::array<QAction*, kLevelCount> mnuLevel_{};
    bool closing_ = false;
    std::function<void()> programEnd_;
};

}  // namespace zidolom
