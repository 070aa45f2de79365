#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/difficulty.h"
#include "engine/ports.h"
#include "records/record_ports.h"

namespace zidolom {

// The record table: one best score and its holder's name per difficulty,
// kept only in the settings store.
class HighScores : public RecordKeeper {
  public:
    static constexpr const char* kApplication = "MALVINOR VORLO Zidolom";
    static constexpr const char* kSection = "VORLO Zidolom";
    HighScores(SettingsStore& store, NamePrompt& prompt, MessageBox& messages);

    // The keys of a level's record score and of its holder's name.
    static std::string scoreKey(int level);
    static std::string nameKey(int level);
    // The table's keys in the store: the three scores, then the three names.
    static std::vector<std::string> storeKeys();

    void CheckHighScore(const GameState& state) override;
    void ShowHighScores(const GameState& state);

  private:
    // Whether the score now stands as the level's record.
    bool saveScore(int level, int32_t lngScore);
    std::string listingLine(const std::string& levelName, int level);
    std::string read(const std::string& key, const std::string& defaultValue);
    // The game goes on; the player hears once that the record is not kept.
    void reportNotSaved();

    SettingsStore& store_;
    NamePrompt& prompt_;
    MessageBox& messages_;
};

}  // namespace zidolom
