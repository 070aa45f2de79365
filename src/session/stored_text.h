#pragma once

#include <optional>
#include <string>

#include "records/high_scores.h"
#include "records/record_ports.h"

namespace zidolom {

// The stored text, or nothing when the key is not there: a key that is
// there reads the same whatever the default.
std::optional<std::string> storedText(SettingsStore& store, const std::string& key,
                                      const std::string& application = HighScores::kApplication,
                                      const std::string& section = HighScores::kSection);

}  // namespace zidolom
