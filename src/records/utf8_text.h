#pragma once

#include <cstddef>
#include <string_view>

namespace zidolom {

// Characters of a UTF-8 text are its code points, so "č" counts as one.
std::size_t characterCount(std::string_view text);

// The first `count` characters of a UTF-8 text; never ends inside a character.
std::string_view firstCharacters(std::string_view text, std::size_t count);

// Where the character that starts at byte `start` ends.
std::size_t characterEnd(std::string_view text, std::size_t start);

// The length in bytes of the well-formed UTF-8 character at the front of
// text, or 0 when the bytes there are no UTF-8 (or text is empty).
std::size_t wellFormedLength(std::string_view text);

}  // namespace zidolom
