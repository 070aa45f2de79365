#pragma once

#include "records/record_ports.h"

namespace zidolom {

// The per-user settings store on QSettings in the native format: the
// application names the organisation, the section names the group. Every
// write reaches the disk at once, since the program may end right after it.
// Runs of the game that share the file take turns on its lock file, the one
// QSettings itself takes; a write waits for it only briefly and is refused
// when it cannot have it, whatever stands in its place.
class QtSettingsStore : public SettingsStore {
  public:
    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    // The settings file's path.
    std::string Location(const std::string& application) override;
};

}  // namespace zidolom
