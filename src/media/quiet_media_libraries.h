#pragma once

namespace zidolom {

// FFmpeg's libraries write nothing on the terminal: what goes wrong in a
// film is told in the game's own words.
void quietMediaLibraries();

}  // namespace zidolom
