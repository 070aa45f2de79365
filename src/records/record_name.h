#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zidolom {

// The longest record holder's name the table keeps, in characters.
inline constexpr std::size_t kMaxNameCharacters = 20;

// The name as the table keeps it: surrounding spaces dropped (tabs stay),
// then cut to its first 20 characters.
std::string cleanRecordName(std::string_view typed);

}  // namespace zidolom
