#include "script/script_numbers.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <string>

#include "script/quoted_text.h"
#include "script/script_error.h"

namespace zidolom::script {

namespace {

[[noreturn]] void throwNotANumber(std::string_view word, long long low, long long high) {
    throw ScriptError("expected a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high) + ", got " + script::quoted(word));
}

}  // namespace

long long parseNumber(std::string_view word, long long low, long long high) {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || value < low || value > high) {
        throwNotANumber(word, low, high);
    }
    return value;
}

namespace {

// A draw as to_chars writes it: digits with an optional fraction and an
// optional exponent; no sign, no hexadecimal, no names such as inf.
bool isPlainDecimal(std::string_view word) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
        return at - start;
    };
    std::size_t mantissa = digits();
    if (at < word.size() && word[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == word.size();
}

}  // namespace

// Read in the classic locale, never the process's: the game's own players
// write 0,7, and Qt switches the process to their locale.
float parseDraw(std::string_view word) {
    float value = -1.0f;
    if (isPlainDecimal(word)) {
        std::istringstream in{std::string(word)};
        in.imbue(std::locale::classic());
        in >> value;
        if (in.fail()) value = -1.0f;
    }
    if (!(value >= 0.0f && value < 1.0f)) {
        throw ScriptError("expected a draw in [0, 1), got " + script::quoted(word));
    }
    return value;
}

}  // namespace zidolom::script
