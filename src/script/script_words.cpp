#include "script/script_words.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "records/utf8_text.h"
#include "script/script_error.h"

namespace zidolom {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string restAfterCommand(const std::string& line) {
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string{} : line.substr(space + 1);
}

std::string quoted(std::string_view text) {
    constexpr std::size_t kShownCharacters = 80;
    const std::string_view shown = firstCharacters(text, kShownCharacters);
    return "'" + std::string(shown) + (shown.size() < text.size() ? "…'" : "'");
}

long long parseNumber(const std::string& word, long long low, long long high) {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || value < low || value > high) {
        throw ScriptError("expected a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", got " + quoted(word));
    }
    return value;
}

float parseDraw(const std::string& word) {
    char* stop = nullptr;
    const float value = std::strtof(word.c_str(), &stop);
    if (word.empty() || *stop != '\0' || !(value >= 0.0f && value < 1.0f)) {
        throw ScriptError("expected a draw in [0, 1), got " + quoted(word));
    }
    return value;
}

}  // namespace zidolom
