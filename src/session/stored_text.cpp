/*
 * Tells a missing key from a stored text by reading it with two different defaults.
 */
#include "session/stored_text.h"

namespace zidolom {

std::optional<std::string> storedText(SettingsStore& store, const std::string& key,
                                      const std::string& application, const std::string& section) {
    const auto read = [&](const char* fallback) {
        return store.GetSetting(application, section, key, fallback);
    };
    std::string text = read("");
    // A stored "-" matches in both reads and is returned.
    if (text != read("-")) return std::nullopt;
    return text;
}

}  // namespace zidolom
