#pragma once

#include <optional>
#include <string>

// Moments of play as text, both ways: the clock a player reads, and what a
// person writes to name a moment.
namespace zidolom {

// Milliseconds of play as a player reads a clock: M:SS, or H:MM:SS from an
// hour on; seconds begun are not counted.
std::string playClock(long long milliseconds);

// A moment of play as a person writes it: seconds ("90", "7.5"), minutes and
// seconds ("1:30", "1:30.25"), or hours, minutes and seconds as a long
// replay's caption shows them ("1:02:03"), to the millisecond. The
// milliseconds it names, or nothing for anything else.
std::optional<long long> readPlayTime(const std::string& text);

}  // namespace zidolom
