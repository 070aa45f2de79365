#pragma once

#include <filesystem>

namespace zidolom {

// A steady player's recorded game of that many minutes, in a file kept in
// the temporary folder between runs, since writing a long one takes a while.
std::filesystem::path steadyRecording(int minutes);

}  // namespace zidolom
