#include "platform/cue_files.h"

namespace zidolom {

CueFiles cueFilesIn(const std::string& folder) {
    CueFiles files;
    files[cueIndex(Cue::LostBall)] = folder + "/2.dat";
    files[cueIndex(Cue::Wall)] = folder + "/3.dat";
    files[cueIndex(Cue::Brick)] = folder + "/4.dat";
    files[cueIndex(Cue::Paddle)] = folder + "/5.dat";
    return files;
}

}  // namespace zidolom
