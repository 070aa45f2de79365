#pragma once

#include <stdexcept>

namespace zidolom {

// Why a film could not be written, in a person's words ("the disk is full").
class MediaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zidolom
