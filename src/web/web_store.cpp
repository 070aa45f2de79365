#include "web/web_store.h"

#include <optional>
#include <utility>
#include <vector>

#include "web/page_calls.h"

namespace zidolom {

namespace {

std::string storageKey(const std::string& application, const std::string& section,
                       const std::string& key) {
    return application + "/" + section + "/" + key;
}

// Puts the keys back as they were before a refused write.
void putBack(const std::vector<std::pair<std::string, std::optional<std::string>>>& before) {
    for (const auto& [key, text] : before) {
        if (text) {
            page::store(key, *text);
        } else {
            page::forget(key);
        }
    }
}

}  // namespace

std::string WebStore::GetSetting(const std::string& application, const std::string& section,
                                 const std::string& key, const std::string& defaultValue) {
    return page::stored(storageKey(application, section, key)).value_or(defaultValue);
}

SettingsStore::WriteResult WebStore::WriteSettings(const std::string& application,
                                                   const std::string& section,
                                                   const Changes& changes) {
    for (const auto& [key, text] : changes.unchanged) {
        if (page::stored(storageKey(application, section, key)).value_or("") != text) {
            return WriteResult::Overtaken;
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    for (const auto& [key, text] : changes.saved) {
        const std::string name = storageKey(application, section, key);
        before.emplace_back(name, page::stored(name));
        if (!page::store(name, text)) {
            putBack(before);
            return WriteResult::Refused;
        }
    }
    for (const std::string& key : changes.removed)
        page::forget(storageKey(application, section, key));
    return WriteResult::Written;
}

std::string WebStore::Location(const std::string&) {
    return page::storagePlace();
}

}  // namespace zidolom
