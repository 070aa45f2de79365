#include "unbeatable_records.h"

#include "platform/qt_settings_store.h"
#include "records/high_scores.h"

void presetUnbeatableRecords() {
    zidolom::QtSettingsStore store;
    for (const char* level : {"0", "1", "2"}) {
        store.SaveSetting(zidolom::HighScores::kApplication, zidolom::HighScores::kSection, level,
                          "2147483647");
    }
}
