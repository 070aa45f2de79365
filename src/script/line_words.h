#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zidolom::script {

// The ASCII blanks that words are split at: space, tab, line feed, vertical
// tab, form feed and carriage return, in every locale.
constexpr bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Where text's first character that is no blank is; its size when none is.
constexpr std::size_t firstNonBlank(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

// Takes the first word off the front of text, with the ASCII blanks before
// it; empty when only blanks are left.
std::string_view takeWord(std::string_view& text);

// The words of a script line, split at runs of spaces, tabs and the other
// ASCII blanks, as views into the line: the first few at hand, the rest
// taken in turn from what follows them. Nothing is copied, so a long
// recording's lines are split without a heap allocation each.
class Words {
  public:
    // As many as the longest fixed command (element) has.
    static constexpr std::size_t kAtHand = 4;

    explicit Words(std::string_view line);

    // How many words the line has in all.
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Word i, for i below size() and kAtHand.
    std::string_view operator[](std::size_t i) const { return first_[i]; }
    // The line after word i (below size() and kAtHand), for takeWord.
    std::string_view after(std::size_t i) const;

  private:
    std::string_view line_;
    std::array<std::string_view, kAtHand> first_{};
    std::size_t count_ = 0;
};

// The words of a script line, each a string of its own.
std::vector<std::string> splitWords(std::string_view line);

// The text after the command word and one space, kept exactly.
std::string_view restAfterCommand(std::string_view line);

}  // namespace zidolom::script
