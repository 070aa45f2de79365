#pragma once

#include "engine/ports.h"

namespace zidolom::script {

// The file each cue plays from, beside the game. A state line names a cue by
// it too, so every recorded state line reads the same wherever the sounds lie.
inline const char* cueName(Cue cue) {
    switch (cue) {
        case Cue::LostBall:
            return "2.dat";
        case Cue::Wall:
            return "3.dat";
        case Cue::Brick:
            return "4.dat";
        case Cue::Paddle:
            return "5.dat";
    }
    return "";
}

}  // namespace zidolom::script
