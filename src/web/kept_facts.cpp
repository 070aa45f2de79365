#include "web/kept_facts.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "script/script_lines.h"
#include "session/play_time.h"

namespace zidolom {

namespace {

// The last line of the recording, without its line end.
std::string lastLine(const std::string& recording) {
    std::size_t end = recording.size();
    if (end > 0 && recording[end - 1] == '\n') --end;
    const std::size_t start = recording.rfind('\n', end == 0 ? 0 : end - 1);
    return recording.substr(start == std::string::npos ? 0 : start + 1,
                            end - (start == std::string::npos ? 0 : start + 1));
}

// The level, score and balls of the state the recording closes on.
void closingState(const std::string& recording, nlohmann::json& facts) {
    facts["level"] = nullptr;
    facts["score"] = nullptr;
    facts["balls"] = nullptr;
    const std::string comment = lastLine(recording);
    const std::string mark = script::stateLines("{")[1];
    if (!comment.starts_with(mark)) return;
    const nlohmann::json state =
        nlohmann::json::parse(comment.substr(mark.size() - 1), nullptr, false);
    if (!state.is_object()) return;
    for (const auto& [key, field] : {std::pair{"level", "intLevel"}, std::pair{"score", "lngScore"},
                                     std::pair{"balls", "intBalls"}}) {
        if (state.contains(field) && state[field].is_number_integer()) facts[key] = state[field];
    }
}

// When the run began, as a record game's line after its heading names it.
void recordStarted(const std::string& recording, nlohmann::json& facts) {
    facts["started"] = nullptr;
    const std::size_t heading = recording.find('\n');
    if (heading == std::string::npos) return;
    const std::size_t end = recording.find('\n', heading + 1);
    const std::string line = recording.substr(
        heading + 1, end == std::string::npos ? std::string::npos : end - heading - 1);
    const std::string mark = "# record game ";
    if (!line.starts_with(mark)) return;
    const nlohmann::json record = nlohmann::json::parse(line.substr(mark.size()), nullptr, false);
    if (record.is_object() && record.contains("started") && record["started"].is_string()) {
        facts["started"] = record["started"];
    }
}

}  // namespace

std::string refusalOf(const std::string& name, const RecordingCheck& check) {
    if (check.fault.empty()) return "";
    if (!check.anyCommand) {
        return name + ": not a Zidolom recording (line " + std::to_string(check.faultLine) +
               " is no line of a game)";
    }
    return name + ": " + check.fault;
}

std::string keptFacts(const std::string& name, const std::string& recording) {
    std::istringstream script(recording);
    const RecordingCheck check = checkRecording(script);
    nlohmann::json facts;
    facts["played"] = "-";
    facts["fault"] = "";
    facts["fault"] = refusalOf(name, check);
    if (check.fault.empty()) facts["played"] = playClock(check.playTime);
    closingState(recording, facts);
    recordStarted(recording, facts);
    return facts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zidolom
