#pragma once

#include <cstdint>

#include "engine/controls.h"
#include "engine/game_snapshot.h"
#include "engine/game_state.h"
#include "engine/playfield.h"
#include "engine/ports.h"

namespace zidolom {

// Everything the game talks to outside itself.
struct Ports {
    Clock& ballClock;
    Clock& paddleClock;
    CuePlayer& cues;
    Random& random;
    RecordKeeper& records;
    View& view;
};

// The sizes the playfield is laid out from.
struct Pictures {
    Sprite ball;
    Sprite paddle;
    int blockWidth = 0;
    int blockHeight = 0;
};

// The game window's handlers: load, keys, clock ticks and menu commands.
class Game {
  public:
    explicit Game(Ports ports);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Form_Load(Pictures pictures);
    void Form_KeyDown(int16_t keyCode);
    void Form_KeyUp(int16_t keyCode);
    void BallTimer_Timer();
    void PaddleTimer_Timer();
    void mnuNewGame_Click();
    // Ignored while the level menu is greyed, as a greyed menu takes no click.
    void mnuLevel_Click(int16_t index);
    void mnuSound_Click();
    // Stops and releases both clocks when the window goes; later input is harmless.
    void ReleaseClocks();

    GameState& state() { return st_; }
    const GameState& state() const { return st_; }
    Playfield& playfield() { return field_; }
    const Playfield& playfield() const { return field_; }
    const Controls& controls() const { return controls_; }
    const Clock* BallTimer() const { return BallTimer_; }
    const Clock* PaddleTimer() const { return PaddleTimer_; }

    // The game as it stands, to go on from later.
    GameSnapshot snapshot() const;
    // The game becomes the one snapshot held, its clocks set as they were; the
    // game was loaded on the same pictures. The view hears that all changed.
    void restore(const GameSnapshot& snapshot);

  private:
    void SelectLevel(int16_t index);
    void NewGame();
    void NewLevel();
    void ServeBall();
    void buildWall();
    void writeScoreLabel();
    void writeBallsLabel();
    void setLevelMenuEnabled(bool enabled);
    void playCue(Cue cue);
    void stopBallClock();

    // Ball tick steps; each returns whether the tick goes on.
    void bounceOffWalls();
    bool meetPaddle();
    bool catchBall(int paddleLeft);
    void loseBall();
    void rebound(int paddleLeft);
    // The row and column of brick cells a corner's y and x fall in.
    bool probeCorner(int row, int column);
    void hitBrick();

    Ports ports_;
    GameState st_;
    Playfield field_;
    Controls controls_;
    Clock* BallTimer_ = nullptr;
    Clock* PaddleTimer_ = nullptr;
    // The periods the clocks were last given, which the clocks do not tell.
    LevelPeriods periods_{0, 0};
};

}  // namespace zidolom
