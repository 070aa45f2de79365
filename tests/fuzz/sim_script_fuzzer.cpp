// Feeds generated zidolom-sim scripts to the engine and the record table and
// stops at the first command after which a rule of play no longer holds; the
// fuzzer keeps that script as the reproducer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "script_checker.h"
#include "script_line.h"
#include "script_words.h"

namespace {

// More ticks in one command only make a script slower, not its paths richer.
constexpr long long kMostTicks = 20000;

bool tooManyTicks(const std::vector<std::string>& words) {
    return words.size() == 3 && words[0] == "tick" &&
           words[2].find_first_not_of("0123456789") == std::string::npos &&
           (words[2].size() > 6 || std::stoll(words[2]) > kMostTicks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    zidolom::ScriptChecker checker;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::optional<std::string> command = zidolom::scriptCommand(line);
        if (!command) continue;
        if (tooManyTicks(zidolom::splitWords(*command))) return 0;
        std::vector<std::string> broken;
        try {
            broken = checker.run(*command);
        } catch (const zidolom::ScriptError&) {
            return 0;  // the simulator stops at a bad line, and so does the script
        }
        if (broken.empty()) continue;
        std::fprintf(stderr, "line %d: %s\n", number, command->c_str());
        for (const std::string& rule : broken) std::fprintf(stderr, "  broken: %s\n", rule.c_str());
        std::abort();
    }
    return 0;
}
