/*
 * Serves draws in the order they were queued, and falls back on the seeded generator when none
 * wait.
 */
#include "session/queued_random.h"

#include <string>

#include "engine/random_bits.h"
#include "script/script_error.h"

namespace zidolom {

float QueuedRandom::Rnd() {
    // Queued draws don't advance the generator, so its own sequence is the same however many were
    // queued before.
    if (queued_.empty()) return unitFloat(static_cast<uint32_t>(generator_()));
    const float draw = queued_.front();
    queued_.pop_front();
    return draw;
}

void QueuedRandom::queue(float draw) {
    if (queued_.size() >= kMostWaiting) {
        throw ScriptError("more than " + std::to_string(kMostWaiting) +
                          " draws waiting: a game takes a few between two ticks");
    }
    queued_.push_back(draw);
}

}  // namespace zidolom
