#pragma once

#include "engine/ports.h"

namespace zidolom {

// How a state line names a cue: by the file the game first played it from,
// so every recorded state line reads the same wherever the game's sounds lie.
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

}  // namespace zidolom
