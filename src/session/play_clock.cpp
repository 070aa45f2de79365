/*
 * Formats play time by whole-second division, dropping the remainder.
 */
#include "session/play_clock.h"

namespace zidolom {

namespace {

std::string twoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Negative input reads as 0:00. 59,999 ms is still 0:59, and 3,725,900 ms is 3725 seconds, so
// 1:02:05.
std::string playClock(long long milliseconds) {
    const long long seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    const std::string minutesAndSeconds =
        twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    if (seconds < 3600) return std::to_string(seconds / 60) + ":" + twoDigits(seconds % 60);
    return std::to_string(seconds / 3600) + ":" + minutesAndSeconds;
}

}  // namespace zidolom
