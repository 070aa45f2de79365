#pragma once

#include <ostream>

namespace zidolom {

// Starts a line the program tells the player on standard error, or on the
// stream that stands in for it: "zidolom: WHAT".
inline constexpr char kToldPrefix[] = "zidolom: ";
inline std::ostream& tell(std::ostream& errors) {
    return errors << kToldPrefix;
}

}  // namespace zidolom
