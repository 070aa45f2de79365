#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zidolom {

// The stored record score, when the text is plain decimal digits that fit a
// 32-bit score. Anything else (a hand-edited store) is no score at all.
std::optional<int32_t> parseScoreText(std::string_view text);

}  // namespace zidolom
