#include "session/play_time.h"

#include <charconv>
#include <regex>

namespace zidolom {

namespace {

std::string twoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}


// Up to nine digits of hours, minutes or seconds, far beyond any game, so
// nothing overflows.
const std::regex kPlayTime(
    R"((?:(?:([0-9]{1,9}):([0-5][0-9])|([0-9]{1,9})):([0-5][0-9])|([0-9]{1,9}))(?:\.([0-9]{1,3}))?)");

long long number(const std::ssub_match& digits) {
    long long value = 0;
    if (digits.matched) std::from_chars(&*digits.first, &*digits.first + digits.length(), value);
    return value;
}

// "5" of "7.5" is 500 ms, "25" of "1:30.25" 250.
long long milliseconds(const std::ssub_match& fraction) {
    std::string digits = fraction.str();
    digits.resize(3, '0');
    long long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::string playClock(long long milliseconds) {
    const long long seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    const std::string minutesAndSeconds =
        twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    if (seconds < 3600) return std::to_string(seconds / 60) + ":" + twoDigits(seconds % 60);
    return std::to_string(seconds / 3600) + ":" + minutesAndSeconds;
}


std::optional<long long> readPlayTime(const std::string& text) {
    std::smatch parts;
    if (!std::regex_match(text, parts, kPlayTime)) return std::nullopt;
    const long long hours = number(parts[1]);
    const long long minutes = hours * 60 + number(parts[2]) + number(parts[3]);
    const long long seconds = minutes * 60 + number(parts[4]) + number(parts[5]);
    return seconds * 1000 + milliseconds(parts[6]);
}

}  // namespace zidolom
