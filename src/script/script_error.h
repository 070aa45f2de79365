#pragma once

#include <stdexcept>

namespace zidolom::script {

// A script line that cannot be read or carried out.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A replay that reaches a state the recording wrote otherwise than the game
// now has: the recording was changed, or was made by another version.
class StateDiffers : public ScriptError {
  public:
    using ScriptError::ScriptError;
};

}  // namespace zidolom::script
