#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zidolom {

// The words of a script line, split at runs of spaces, tabs and the other
// ASCII blanks.
std::vector<std::string> splitWords(const std::string& line);

// The text after the command word and one space, kept exactly.
std::string restAfterCommand(const std::string& line);

// A piece of a script line for a message, in single quotes: at most its first
// 80 characters, then "…", so a huge line gives a short message. Control
// characters, NULs and bytes that are no UTF-8 are shown escaped, as \x1b, so
// a binary file's junk never reaches the terminal raw.
std::string quoted(std::string_view text);

// The whole text, its control characters, NULs and bytes that are no UTF-8
// escaped as quoted shows them: a file name or an option from the command
// line told on the terminal.
std::string escaped(std::string_view text);

// A whole decimal number within [low, high]; throws ScriptError otherwise.
long long parseNumber(const std::string& word, long long low, long long high);

// A draw in [0, 1); throws ScriptError otherwise.
float parseDraw(const std::string& word);

}  // namespace zidolom
