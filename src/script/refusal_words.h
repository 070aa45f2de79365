#pragma once

#include <optional>
#include <string_view>

#include "records/record_ports.h"

namespace zidolom::script {

// A refusal's cause as a refuse-save line names it (empty for Unknown, which
// the line leaves out), and back.
std::string_view refusalWord(SettingsStore::Refusal cause);
std::optional<SettingsStore::Refusal> refusalNamed(std::string_view word);

}  // namespace zidolom::script
