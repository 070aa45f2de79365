/*
 * Draws from a Mersenne Twister that repeats one fixed sequence until Randomize seeds it.
 */
#include "platform/system_random.h"

#include <chrono>

#include "engine/random_bits.h"

namespace zidolom {

void SystemRandom::Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // The seed holds 32 bits, so the count's upper half is folded in.
    generator_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

float SystemRandom::Rnd() {
    return unitFloat(generator_());
}

}  // namespace zidolom
