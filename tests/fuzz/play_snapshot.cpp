/*
 * Copies the state, the bricks' visibility, the ball clock and the level menu out of a Game, and
 * adds the record table and prompt count that the caller passes in.
 */
#include "play_snapshot.h"

#include "session/game_events.h"

namespace zidolom {

PlaySnapshot snapshotOf(const Game& game, const MemoryStore::Section& records, int prompts) {
    PlaySnapshot snapshot;
    snapshot.state = game.state();
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        snapshot.visible[static_cast<size_t>(slot)] = game.playfield().brick(slot).visible;
    }
    snapshot.ballClockRunning = clockRuns(game, GameClock::Ball);
    snapshot.levelMenuEnabled = game.controls().mnuLevelMainEnabled;
    snapshot.records = records;
    snapshot.prompts = prompts;
    return snapshot;
}

}  // namespace zidolom
