#include "script/line_words.h"

namespace zidolom::script {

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

}  // namespace zidolom::script
