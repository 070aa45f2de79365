#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "script/script_reader.h"
#include "simulator.h"

namespace zidolom {

// What zidolom-sim writes for a script: its answers, each on a line of its own.
inline std::string simulated(const std::string& script) {
    Simulator simulator;
    std::istringstream in(script);
    script::ScriptReader reader(in);
    std::string out;
    while (const std::optional<script::ScriptLine> line = reader.next())
        simulator.run(line->command, out);
    return out;
}

}  // namespace zidolom
