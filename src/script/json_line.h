#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace zidolom::script {

// One line of JSON, texts kept as UTF-8; bytes that are no UTF-8 become U+FFFD.
std::string jsonLine(const nlohmann::ordered_json& value);

}  // namespace zidolom::script
