#pragma once

#include <string>
#include <string_view>

namespace zidolom {

// A stored score or name as the record listing shows it: control characters
// (line breaks and tabs among them) as spaces, so every record keeps its one
// line and its columns, and at most the 20 characters the game itself keeps,
// with "…" after a text that was cut. The stored text stays as it is.
std::string listedText(std::string_view stored);

}  // namespace zidolom
