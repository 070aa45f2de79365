#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/record_ports.h"

namespace zidolom {

// A settings store held in memory: exact texts by application, section and key.
class MemoryStore : public SettingsStore {
  public:
    using Section = std::map<std::string, std::string>;

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    void SaveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) override;

    // The keys and values of one section, ordered by key; empty when it has none.
    const Section& section(const std::string& application, const std::string& section) const;
    // Every key saved so far, in the order of saving, repeats included.
    const std::vector<std::string>& savedKeys() const { return savedKeys_; }

  private:
    std::map<std::pair<std::string, std::string>, Section> sections_;
    std::vector<std::string> savedKeys_;
};

}  // namespace zidolom
