#pragma once

#include <optional>
#include <string>

namespace zidolom {

// A moment of play as a person writes it: seconds ("90", "7.5") or minutes
// and seconds ("1:30", "1:30.25"), to the millisecond. The milliseconds it
// names, or nothing for anything else.
std::optional<long long> playTimeFromText(const std::string& text);

// Milliseconds of play as minutes and seconds ("4:56"), with the part of a
// second when there is one ("4:56.34").
std::string playTimeText(long long ms);

}  // namespace zidolom
