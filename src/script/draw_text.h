#pragma once

#include <string>

namespace zidolom::script {

// A draw written as std::to_chars writes a float: the fewest significant
// digits that read back as the same float, in fixed notation unless the
// scientific one is shorter. Written by hand because the C++ library of the
// browser build (libc++ 14) has no to_chars for floats; always in the classic
// locale, so a player's 0,7 never reaches a script.
std::string drawText(float draw);

}  // namespace zidolom::script
