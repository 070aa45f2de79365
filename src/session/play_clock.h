#pragma once

#include <string>

namespace zidolom {

// Milliseconds of play as a player reads a clock: M:SS, or H:MM:SS from an
// hour on; seconds begun are not counted.
std::string playClock(long long milliseconds);

}  // namespace zidolom
