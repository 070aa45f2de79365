/*
 * Writes 2147483647, the largest signed 32-bit number, as the saved value for the keys 0, 1 and 2
 * in one call.
 */
#include "unbeatable_records.h"

#include "platform/qt_settings_store.h"
#include "records/high_scores.h"

void presetUnbeatableRecords() {
    zidolom::QtSettingsStore store;
    zidolom::SettingsStore::Changes unbeatable;
    for (const char* level : {"0", "1", "2"}) unbeatable.saved.emplace_back(level, "2147483647");
    store.WriteSettings(zidolom::HighScores::kApplication, zidolom::HighScores::kSection,
                        unbeatable);
}
