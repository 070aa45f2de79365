#include "records/score_text.h"

#include <charconv>

namespace zidolom {

std::optional<int32_t> parseScoreText(std::string_view text) {
    // from_chars alone would take a leading '-' and stop at trailing junk.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    int32_t value = 0;
    const auto end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace zidolom
