#include "session/queued_random.h"

#include "engine/random_bits.h"

namespace zidolom {

float QueuedRandom::Rnd() {
    ++drawn_;
    if (queued_.empty()) return unitFloat(static_cast<uint32_t>(generator_()));
    const float draw = queued_.front();
    queued_.pop_front();
    return draw;
}

}  // namespace zidolom
