#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zidolom {

// The words of a script line, split at runs of spaces and tabs.
std::vector<std::string> splitWords(const std::string& line);

// The text after the command word and one space, kept exactly.
std::string restAfterCommand(const std::string& line);

// A whole decimal number within [low, high]; throws ScriptError otherwise.
long long parseNumber(const std::string& word, long long low, long long high);

// A draw in [0, 1); throws ScriptError otherwise.
float parseDraw(const std::string& word);

}  // namespace zidolom
