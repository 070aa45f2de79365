#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zidolom {

// A stored record score, read as the ordinary conversion of text to a number
// reads it: spaces or tabs around it, an optional sign, decimal digits with an
// optional fraction and exponent. The number comes back rounded down, so a
// whole score beats the record exactly when it is greater; a number beyond
// any 32-bit score comes back as the 64-bit limit of its sign. A text that is
// no number at all (a hand-edited store) gives nothing.
std::optional<int64_t> parseScoreText(std::string_view text);

}  // namespace zidolom
