#include "script/script_words.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <string_view>

#include "records/utf8_text.h"
#include "script/script_error.h"

namespace zidolom {

namespace {

// Where the word that starts at start ends. Every blank is a control
// character or the space: a byte above the space is looked at no further.
std::size_t wordEnd(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() &&
           (static_cast<unsigned char>(text[end]) > ' ' || !isBlank(text[end]))) {
        ++end;
    }
    return end;
}

}  // namespace

// Split by hand, on the ASCII blanks alone: the same in every locale, and far
// cheaper than a string stream for every line of a long recording.
std::string_view takeWord(std::string_view& text) {
    const std::size_t start = firstNonBlank(text);
    const std::size_t end = wordEnd(text, start);
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

Words::Words(std::string_view line) : line_(line) {
    const char* const start = line.data();
    for (std::size_t at = firstNonBlank(line); at < line.size();) {
        const std::size_t end = wordEnd(line, at);
        if (count_ < kAtHand) first_[count_] = std::string_view(start + at, end - at);
        ++count_;
        at = end;
        while (at < line.size() && isBlank(start[at])) ++at;
    }
}

std::string_view Words::after(std::size_t i) const {
    return line_.substr(static_cast<std::size_t>(first_[i].end() - line_.begin()));
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::string_view word = takeWord(line); !word.empty(); word = takeWord(line)) {
        words.emplace_back(word);
    }
    return words;
}

std::string_view restAfterCommand(std::string_view line) {
    const size_t space = line.find(' ');
    return space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
}

namespace {

constexpr std::size_t kShownCharacters = 80;

// C0 and C1 controls and DEL: a terminal would act on them rather than show them.
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
}

// Appends the character that rest starts with, escaped where a terminal
// would act on it; gives its length in bytes.
std::size_t appendShown(std::string& out, std::string_view rest) {
    const std::size_t length = wellFormedLength(rest);
    const std::string_view character = rest.substr(0, length == 0 ? 1 : length);
    if (length == 0 || isControl(character)) {
        appendEscaped(out, character);
    } else {
        out += character;
    }
    return character.size();
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "'";
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < kShownCharacters; ++shown) {
        at += appendShown(out, text.substr(at));
    }
    return out + (at < text.size() ? "…'" : "'");
}

std::string escaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) at += appendShown(out, text.substr(at));
    return out;
}

namespace {

[[noreturn]] void throwNotANumber(std::string_view word, long long low, long long high) {
    throw ScriptError("expected a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high) + ", got " + quoted(word));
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
        throw ScriptError("expected a draw in [0, 1), got " + quoted(word));
    }
    return value;
}

}  // namespace zidolom
