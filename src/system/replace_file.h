#pragma once

#include <string>

namespace zidolom {

// Puts the file `from` in the place of `to` in one step, so that a reader
// finds the old file or the new one, never neither; the names in UTF-8.
// Whether it was done.
bool replaceFile(const std::string& from, const std::string& to);

}  // namespace zidolom
