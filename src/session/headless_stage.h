#pragma once

#include "session/headless_outputs.h"
#include "session/manual_clock.h"
#include "session/stage.h"

namespace zidolom {

// What a game without a window plays on: clocks moved by hand, and outputs
// that keep nothing.
struct HeadlessStage {
    ManualClock ballClock;
    ManualClock paddleClock;
    HeadlessOutputs outputs;

    Stage stage() {
        return {ballClock, paddleClock, outputs, outputs, [this](GameClock clock) {
                    return (clock == GameClock::Ball ? ballClock : paddleClock).reading();
                }};
    }
};

}  // namespace zidolom
