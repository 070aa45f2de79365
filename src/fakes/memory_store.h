#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/record_ports.h"

namespace zidolom {

// A settings store held in memory: exact texts by application, section and key.
// It can be told to refuse writes, like a store on a read-only disk.
class MemoryStore : public SettingsStore {
  public:
    using Section = std::map<std::string, std::string>;

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    std::string Location(const std::string& application) override;

    // From now on every write is refused and changes nothing.
    void refuseWrites() { refusing_ = true; }

    // The keys and values of one section, ordered by key; empty when it has none.
    const Section& section(const std::string& application, const std::string& section) const;
    // Every write asked for so far, refused ones included, in order.
    const std::vector<Changes>& writes() const { return writes_; }

  private:
    std::map<std::pair<std::string, std::string>, Section> sections_;
    std::vector<Changes> writes_;
    bool refusing_ = false;
};

}  // namespace zidolom
