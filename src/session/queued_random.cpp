#include "session/queued_random.h"

#include <string>

#include "engine/random_bits.h"
#include "script/script_error.h"

namespace zidolom {

float QueuedRandom::Rnd() {
    if (queued_.empty()) {
        ++drawn_;
        return unitFloat(static_cast<uint32_t>(generator_()));
    }
    const float draw = queued_.front();
    queued_.pop_front();
    return draw;
}

void QueuedRandom::queue(float draw) {
    if (queued_.size() >= kMostWaiting) {
        throw script::ScriptError("more than " + std::to_string(kMostWaiting) +
                                  " draws waiting: a game takes a few between two ticks");
    }
    queued_.push_back(draw);
}

void QueuedRandom::restore(const Snapshot& snapshot) {
    queued_.assign(snapshot.queued.begin(), snapshot.queued.end());
    generator_.seed(kSeed);
    generator_.discard(snapshot.drawn);
    drawn_ = snapshot.drawn;
}

}  // namespace zidolom
