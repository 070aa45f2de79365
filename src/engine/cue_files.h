#pragma once

#include <array>
#include <string>

namespace zidolom {

// The cue files beside the executable: a lost ball, a wall, a brick, the paddle.
inline constexpr std::array<const char*, 4> kCueFiles = {"2.dat", "3.dat", "4.dat", "5.dat"};

// The paths of the cue files in a folder, in the order of kCueFiles.
inline std::array<std::string, 4> cuePaths(const std::string& directory) {
    std::array<std::string, 4> paths;
    for (size_t i = 0; i < paths.size(); ++i) paths[i] = directory + "/" + kCueFiles[i];
    return paths;
}

}  // namespace zidolom
