#include "sound/cue_files.h"

#include "script/cue_names.h"

namespace zidolom {

CueFiles cueFilesIn(const std::string& folder) {
    CueFiles files;
    for (const Cue cue : {Cue::LostBall, Cue::Wall, Cue::Brick, Cue::Paddle}) {
        files[cueIndex(cue)] = folder + "/" + script::cueName(cue);
    }
    return files;
}

}  // namespace zidolom
