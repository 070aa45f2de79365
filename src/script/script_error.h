#pragma once

#include <stdexcept>

namespace zidolom {

// A script line that cannot be read or carried out.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zidolom
