#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/high_scores.h"
#include "records/record_ports.h"

namespace zidolom {

// The record store, noting each level whose record score a save wrote: a
// save refused or overtaken by another game's set no record.
class SavedRecords : public SettingsStore {
  public:
    explicit SavedRecords(SettingsStore& inner) : inner_(inner) {}

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override {
        return inner_.GetSetting(application, section, key, defaultValue);
    }
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override {
        const WriteResult result = inner_.WriteSettings(application, section, changes);
        if (result != WriteResult::Written) return result;
        for (const auto& saved : changes.saved) {
            for (int level = 0; level < HighScores::kLevelCount; ++level) {
                if (saved.first == HighScores::scoreKey(level)) levels_.push_back(level);
            }
        }
        return result;
    }
    std::string Location(const std::string& application) override {
        return inner_.Location(application);
    }
    Refusal RefusalCause() override { return inner_.RefusalCause(); }

    // The levels noted since the last call.
    std::vector<int> take() { return std::exchange(levels_, {}); }

  private:
    SettingsStore& inner_;
    std::vector<int> levels_;
};

}  // namespace zidolom
