#pragma once

#include <string_view>

namespace zidolom::script {

// A whole decimal number within [low, high]; throws ScriptError otherwise.
long long parseNumber(std::string_view word, long long low, long long high);

// A draw in [0, 1); throws ScriptError otherwise.
float parseDraw(std::string_view word);

}  // namespace zidolom::script
