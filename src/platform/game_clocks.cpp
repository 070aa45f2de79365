/*
 * Reads one clock for a state line: running is the timer's -1, and a period not above zero becomes
 * none.
 */
#include "platform/game_clocks.h"

namespace zidolom {

ClockReading GameClocks::read(GameClock clock) const {
    const QtClock& timer = clock == GameClock::Ball ? ball : paddle;
    return {timer.running() == -1,
            timer.period() > 0 ? std::optional<int32_t>(timer.period()) : std::nullopt};
}

}  // namespace zidolom
