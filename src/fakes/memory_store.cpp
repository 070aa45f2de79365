/*
 * Holds settings as texts in nested maps: application and section together pick a map, and the key
 * picks the text in it.
 */
#include "fakes/memory_store.h"

namespace zidolom {

std::string MemoryStore::GetSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& defaultValue) {
    const Section& values = this->section(application, section);
    const auto found = values.find(key);
    // A stored empty text counts as found, so the default is given only for a key that is absent.
    return found == values.end() ? defaultValue : found->second;
}

void MemoryStore::SaveSetting(const std::string& application, const std::string& section,
                              const std::string& key, const std::string& value) {
    sections_[{application, section}][key] = value;
    savedKeys_.push_back(key);
}

const MemoryStore::Section& MemoryStore::section(const std::string& application,
                                                 const std::string& section) const {
    // Static, so the reference returned for an unknown section stays valid; find, unlike [], adds
    // no section.
    static const Section empty;
    const auto found = sections_.find({application, section});
    return found == sections_.end() ? empty : found->second;
}

}  // namespace zidolom
