#include "play_snapshot.h"

#include "fakes/fake_ports.h"

namespace zidolom {

PlaySnapshot snapshotOf(const FakeGame& fakes, const MemoryStore::Section& records, int prompts) {
    PlaySnapshot snapshot;
    snapshot.state = fakes.game.state();
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        snapshot.visible[static_cast<size_t>(slot)] = fakes.game.playfield().brick(slot).visible;
    }
    snapshot.ballClockRunning = fakes.ballClock.isRunning();
    snapshot.levelMenuEnabled = fakes.game.controls().mnuLevelMainEnabled;
    snapshot.records = records;
    snapshot.prompts = prompts;
    return snapshot;
}

}  // namespace zidolom
