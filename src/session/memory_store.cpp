#include "session/memory_store.h"

#include <set>
#include <string_view>
#include <utility>

#include "script/script_error.h"

namespace zidolom {

std::string MemoryStore::GetSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& defaultValue) {
    // The parameter hides the method of the same name, hence this->. The lookup goes through a
    // const reference, so asking for an unknown key adds nothing.
    const Section& values = this->section(application, section);
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

SettingsStore::WriteResult MemoryStore::WriteSettings(const std::string& application,
                                                      const std::string& section,
                                                      const Changes& changes) {
    landForeignSaves(application, section);
    // Counts this write for the next foreign save, whatever the write's result. With passing 2,
    // two writes bring it to 0 and it lands just before the third.
    if (!foreign_.empty()) --foreign_.front().passing;
    // The test also counts down: a front entry of 1 lets this write by and becomes 0, so the next
    // write is refused. Entries behind it don't count until it is popped.
    if (!refusals_.empty() && refusals_.front().first-- == 0) {
        cause_ = refusals_.front().second;
        refusals_.pop_front();
        return WriteResult::Refused;
    }
    // Compared after foreign saves have landed, so their changes are noticed, and before the first
    // change below, so an overtaken save leaves the maps as they were.
    for (const auto& [key, text] : changes.unchanged) {
        if (GetSetting(application, section, key, "") != text) return WriteResult::Overtaken;
    }
    Section& values = sections_[{application, section}];
    for (const auto& [key, value] : changes.saved) values[key] = value;
    // Removals come last, so a key both saved and removed ends up removed.
    for (const std::string& key : changes.removed) values.erase(key);
    return WriteResult::Written;
}

std::string MemoryStore::Location(const std::string& application) {
    return location_.empty() ? "memory:" + application : location_;
}

void MemoryStore::refuseSave(int passing, std::string location, Refusal cause) {
    if (refusals_.size() >= kMostWaiting) {
        throw script::ScriptError("more than " + std::to_string(kMostWaiting) +
                                  " refused saves waiting: the game saves only after a record");
    }
    refusals_.emplace_back(passing, cause);
    location_ = std::move(location);
}

void MemoryStore::foreignSave(int passing, std::string key, std::optional<std::string> value) {
    if (foreign_.size() >= kMostWaiting) {
        throw script::ScriptError(
            "more than " + std::to_string(kMostWaiting) +
            " other games' saves waiting: the game saves only after a record");
    }
    makeRoomFor(key);
    foreign_.push_back({passing, std::move(key), std::move(value)});
}

void MemoryStore::landForeignSaves(const std::string& application, const std::string& section) {
    // Several saves can land before one write: those queued behind with passing 0 follow at once,
    // in order, so the later one wins on a shared key.
    while (!foreign_.empty() && foreign_.front().passing == 0) {
        const Foreign& save = foreign_.front();
        Section& values = sections_[{application, section}];
        if (save.value) {
            values[save.key] = *save.value;
        } else {
            values.erase(save.key);
        }
        foreign_.pop_front();
    }
}

void MemoryStore::preset(const std::string& application, const std::string& section,
                         const std::string& key, const std::string& value) {
    makeRoomFor(key);
    sections_[{application, section}][key] = value;
}

void MemoryStore::makeRoomFor(const std::string& key) const {
    std::set<std::string_view> named;
    for (const auto& [where, values] : sections_) {
        for (const auto& [held, value] : values) named.insert(held);
    }
    for (const Foreign& save : foreign_) named.insert(save.key);
    if (named.size() >= kMostKeys && !named.contains(key)) {
        throw script::ScriptError("more than " + std::to_string(kMostKeys) +
                                  " keys in the record store: a records file holds six");
    }
}

const MemoryStore::Section& MemoryStore::section(const std::string& application,
                                                 const std::string& section) const {
    // Static, so the reference returned for a missing section stays valid after the call.
    static const Section empty;
    const auto found = sections_.find({application, section});
    return found == sections_.end() ? empty : found->second;
}

}  // namespace zidolom
