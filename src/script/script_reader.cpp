#include "script/script_reader.h"

#include "script/script_error.h"

namespace zidolom {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string atLine(int number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

bool ScriptReader::readLine(std::string& line) {
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto taken = static_cast<std::size_t>(in_.gcount());
    if (taken == 0 || in_.bad()) return false;
    ++number_;
    if (in_.fail()) {
        throw ScriptError(
            atLine(number_, "longer than " + std::to_string(kLongestLine) + " bytes"));
    }
    // At the end of the stream the last line has no line break to leave out.
    line.assign(buffer_.data(), in_.eof() ? taken : taken - 1);
    if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    return true;
}

std::optional<ScriptLine> ScriptReader::next() {
    std::string line;
    while (readLine(line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t\n\v\f\r");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptLine read{number_, line.substr(first), {}};
        try {
            read.command = script::parse(read.text);
        } catch (const ScriptError& error) {
            throw ScriptError(atLine(number_, error.what()));
        }
        return read;
    }
    return std::nullopt;
}

}  // namespace zidolom
