#include "script/script_reader.h"

#include "script/script_error.h"

namespace zidolom {

bool ScriptReader::next(std::string& text) {
    std::string line;
    while (std::getline(in_, line)) {
        ++number_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t\n\v\f\r");
        if (first == std::string::npos || line[first] == '#') continue;
        text = line.substr(first);
        return true;
    }
    return false;
}

std::vector<ScriptLine> readScript(std::istream& in) {
    ScriptReader reader(in);
    std::vector<ScriptLine> lines;
    for (std::string text; reader.next(text);) {
        try {
            lines.push_back({reader.lineNumber(), script::parse(text)});
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(reader.lineNumber()) + ": " + error.what());
        }
    }
    return lines;
}

}  // namespace zidolom
