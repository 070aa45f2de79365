#include "script_line.h"

namespace zidolom {

std::optional<std::string> scriptCommand(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Every blank the word splitter skips, so a command always has a first word.
    const size_t first = line.find_first_not_of(" \t\v\f\r");
    if (first == std::string::npos || line[first] == '#') return std::nullopt;
    return line.substr(first);
}

}  // namespace zidolom
