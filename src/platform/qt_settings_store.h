#pragma once

#include "records/record_ports.h"

namespace zidolom {

// The per-user settings store: one INI text file per application, as
// QSettings writes it, in the user's configuration folder (which file on which
// system: records_file_place.h); the section names the group. Every write
// reaches the disk at once, since the program may end right after it, and
// makes the folder when it is missing.
// A write builds the new file beside the old one, through QSettings, and
// renames it in, so a run stopped part-way leaves the old file whole and
// nothing is written anywhere else. Runs of the game that share the file take
// turns on its lock file, the one QSettings itself takes; a write waits for it
// only briefly and is refused when it cannot have it, whatever stands in its
// place.
class QtSettingsStore : public SettingsStore {
  public:
    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    // The settings file's path.
    std::string Location(const std::string& application) override;
    Refusal RefusalCause() override { return refusal_; }

  private:
    WriteResult refuse(Refusal cause);

    Refusal refusal_ = Refusal::Unknown;
};

}  // namespace zidolom
