// Feeds generated zidolom-sim scripts to the engine and the record table and
// stops at the first command after which a rule of play no longer holds; the
// fuzzer keeps that script as the reproducer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "script/line_words.h"
#include "script/script_reader.h"
#include "script_checker.h"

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
    zidolom::script::ScriptReader reader(script);
    while (true) {
        std::optional<zidolom::script::ScriptLine> line;
        std::vector<std::string> broken;
        try {
            line = reader.next();
            if (!line || tooManyTicks(zidolom::script::splitWords(line->text))) return 0;
            broken = checker.run(line->text);
        } catch (const zidolom::script::ScriptError&) {
            return 0;  // the simulator stops at a bad line, and so does the script
        }
        if (broken.empty()) continue;
        std::fprintf(stderr, "line %d: %s\n", line->number, line->text.c_str());
        for (const std::string& rule : broken) std::fprintf(stderr, "  broken: %s\n", rule.c_str());
        std::abort();
    }
}
