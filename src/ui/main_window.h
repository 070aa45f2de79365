#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <utility>

#include "engine/game.h"
#include "platform/pictures.h"
#include "platform/qt_clock.h"
#include "platform/qt_cue_player.h"
#include "platform/qt_settings_store.h"
#include "platform/system_random.h"
#include "script/game_session.h"
#include "ui/record_dialogs.h"

class QLabel;
class QAction;
class QMenu;

namespace zidolom {

class PlayfieldWidget;

// frmZidolom: the game window. It lays out the menus, the labels and the
// playfield, hands keys, clock ticks and menu commands to the game (through
// the session that records or replays them), and shows what the game changed.
class MainWindow : public QMainWindow, public View {
    Q_OBJECT

  public:
    // cueDirectory: where the cue files lie (the executable's directory);
    // mode: whether the game is played live, recorded or replayed.
    explicit MainWindow(const QString& cueDirectory, PlayMode mode = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    void playfieldChanged(const Rect& area) override;
    void controlsChanged() override;

    const Game& game() const { return game_; }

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
    void releaseHeldKeys();
    void sizeLabels();
    ClockReading readClock(GameClock clock) const;

    QtClock ballClock_;
    QtClock paddleClock_;
    QtCuePlayer cues_;
    SystemRandom random_;
    QtSettingsStore store_;
    QtNamePrompt prompt_{this};
    QtMessageBox messages_{this};
    GameSession session_;
    Game& game_;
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
