/*
 * Tests snapshots of a game against the rules of play and returns a text for each rule found
 * broken, so an empty vector means a sound game. brokenStateRules judges one snapshot and ends
 * with checkWall, which works the score out again from the bricks; brokenChangeRules compares the
 * snapshots on either side of one command. Nothing is kept between calls, and one broken rule does
 * not keep the later ones from being tested.
 */
#include "play_rules.h"

#include <cstdlib>

#include "engine/wall.h"

namespace zidolom {

namespace {

constexpr int kHiddenSlots[] = {280, Playfield::NO_BLOCK};

void require(bool holds, const std::string& rule, std::vector<std::string>& broken) {
    if (!holds) broken.push_back(rule);
}

// The bounds on the step across also keep the other part from being zero: 4 and -1 pass, while 5
// and 0 add up to 5 but fail.
bool stepIsSound(const GameState& st) {
    const int across = std::abs(st.intBallDX);
    return across >= 1 && across <= 4 && across + std::abs(st.intBallDY) == 5;
}

// Points of the bricks knocked out of the current wall: row r of R rows is worth R - r.
int32_t hiddenBrickPoints(const PlaySnapshot& now) {
    int32_t points = 0;
    const int rows = now.state.intRows;
    for (int slot = 0; slot < rows * kColumns; ++slot) {
        // Integer division gives the row: in a wall of 6 rows of 20, slot 47 lies in row 2 and is
        // worth 4 points.
        if (!now.visible[static_cast<size_t>(slot)]) points += rows - slot / kColumns;
    }
    return points;
}

// Whether the points of the walls cleared so far add up to a whole number of
// walls, and the wall standing now is the one that follows them.
bool clearedWallsMatch(int32_t clearedPoints, int16_t rows) {
    int16_t wall = nextWallRows(0);
    // Takes off one wall after another in playing order: 1980 - 420 - 1560 = 0 leaves 14 as the
    // wall that must stand. A sum that fits no whole number of walls ends below zero, as 500 does
    // at -1480, and fails.
    while (clearedPoints > 0) {
        clearedPoints -= wallPoints(wall);
        wall = nextWallRows(wall);
    }
    return clearedPoints == 0 && wall == rows;
}

void checkWall(const PlaySnapshot& now, std::vector<std::string>& broken) {
    const GameState& st = now.state;
    for (const int slot : kHiddenSlots) {
        require(!now.visible[static_cast<size_t>(slot)], "slot " + std::to_string(slot) + " shows",
                broken);
    }
    for (int slot = st.intRows * kColumns; slot < Playfield::kSlots; ++slot) {
        if (now.visible[static_cast<size_t>(slot)]) {
            broken.push_back("slot " + std::to_string(slot) + " shows below the wall");
            // One message is enough; a wall that is too deep would otherwise add one for each of
            // its extra bricks.
            break;
        }
    }
    require(st.lngLevelScore == hiddenBrickPoints(now),
            "the wall's score is not the points of its hidden bricks", broken);
    // Strictly less, because the hit that completes the wall's points must already have brought
    // the next wall and a level score of 0.
    require(st.lngLevelScore < wallPoints(st.intRows), "a cleared wall still stands", broken);
    require(clearedWallsMatch(st.lngScore - st.lngLevelScore, st.intRows),
            "the score is not the points of cleared walls and hidden bricks", broken);
}

}  // namespace

std::vector<std::string> brokenStateRules(const PlaySnapshot& now) {
    const GameState& st = now.state;
    std::vector<std::string> broken;
    require(st.intBalls >= 0 && st.intBalls <= kBallsPerGame, "balls left outside 0 to 5", broken);
    require(st.intBlockIndex >= 0 && st.intBlockIndex < Playfield::kSlots,
            "probed slot outside 0 to 281", broken);
    // The step and the ball count are tied to flight; while the clock stands still neither is
    // tested here.
    if (now.ballClockRunning) {
        require(stepIsSound(st), "ball step in flight is not 1 to 4 across and 5 in all", broken);
        require(st.intBalls >= 1, "the ball clock runs with no ball left", broken);
    }
    require(!now.levelMenuEnabled ||
                (!now.ballClockRunning && st.intBalls == kBallsPerGame && st.lngScore == 0),
            "the level menu is enabled after the first serve", broken);
    checkWall(now, broken);
    return broken;
}

std::vector<std::string> brokenChangeRules(const PlaySnapshot& before, const PlaySnapshot& after,
                                           CommandKind kind) {
    const GameState& was = before.state;
    const GameState& is = after.state;
    std::vector<std::string> broken;
    if (!before.ballClockRunning && after.ballClockRunning) {
        require(kind == CommandKind::Serve && was.intBalls >= 1,
                "the ball clock started without a serve", broken);
    }
    const bool lost = is.intBalls == was.intBalls - 1;
    // Clearing shows as the level score back at 0 while the total grew: the last brick of the
    // bottom row takes the total from 419 to 420. The unchanged ball count keeps it apart from a
    // lost ball.
    const bool cleared =
        is.lngLevelScore == 0 && is.lngScore > was.lngScore && is.intBalls == was.intBalls;
    if (before.ballClockRunning && !after.ballClockRunning) {
        require(
            kind == CommandKind::NewGame || (kind == CommandKind::BallTick && (lost || cleared)),
            "the ball clock stopped with the ball still in play", broken);
    }
    // A new game started with all five balls left changes nothing here, so it passes without being
    // looked at.
    if (is.intBalls != was.intBalls) {
        const bool newGame = kind == CommandKind::NewGame && is.intBalls == kBallsPerGame;
        const bool lostInFlight = kind == CommandKind::BallTick && lost &&
                                  before.ballClockRunning && !after.ballClockRunning;
        require(newGame || lostInFlight, "balls left changed outside a lost ball or a new game",
                broken);
    }
    if (is.lngScore != was.lngScore) {
        const bool restarted = kind == CommandKind::NewGame && is.lngScore == 0;
        const bool scored = kind == CommandKind::BallTick && is.lngScore > was.lngScore;
        require(restarted || scored, "the score changed outside a brick hit or a new game", broken);
    }
    // Goes by the menu as it stood before the command, since the command may itself change the
    // menu.
    require(is.intLevel == was.intLevel || before.levelMenuEnabled,
            "the level changed while its menu was greyed", broken);
    return broken;
}

}  // namespace zidolom
