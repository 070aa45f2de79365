#include "session/play_time_text.h"

#include <charconv>
#include <regex>

namespace zidolom {

namespace {

// Up to nine digits of minutes or seconds, far beyond any game, so nothing overflows.
const std::regex kPlayTime(R"((?:([0-9]{1,9}):([0-5][0-9])|([0-9]{1,9}))(?:\.([0-9]{1,3}))?)");

long long number(const std::string& digits) {
    long long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "5" of "7.5" is 500 ms, "25" of "1:30.25" 250.
long long milliseconds(std::string fraction) {
    fraction.resize(3, '0');
    return number(fraction);
}

}  // namespace

std::optional<long long> playTimeFromText(const std::string& text) {
    std::smatch parts;
    if (!std::regex_match(text, parts, kPlayTime)) return std::nullopt;
    const long long seconds = parts[3].matched
                                  ? number(parts[3].str())
                                  : number(parts[1].str()) * 60 + number(parts[2].str());
    return seconds * 1000 + (parts[4].matched ? milliseconds(parts[4].str()) : 0);
}

std::string playTimeText(long long ms) {
    const long long seconds = ms / 1000 % 60;
    std::string text = std::to_string(ms / 60'000) + ":" + (seconds < 10 ? "0" : "") +
                       std::to_string(seconds);
    if (ms % 1000 == 0) return text;
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

}  // namespace zidolom
