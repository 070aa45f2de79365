#pragma once

#include <string>

#include "records/record_ports.h"

namespace zidolom {

// The record table in the browser's storage: each key of the desktop's
// records file under "application/section/key", with the same text. A write
// the browser refuses (storage full, or refused in a private window) is
// undone, so the store holds what it held before.
class WebStore : public SettingsStore {
  public:
    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    std::string Location(const std::string& application) override;
    Refusal RefusalCause() override { return Refusal::DiskFull; }
};

}  // namespace zidolom
