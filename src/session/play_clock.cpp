#include "session/play_clock.h"

#include <cstdio>

namespace zidolom {

std::string playClock(long long milliseconds) {
    const long long seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    char text[32];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    }
    return text;
}

}  // namespace zidolom
