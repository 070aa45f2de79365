#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/game_state.h"
#include "records/high_scores.h"
#include "support/recorded_messages.h"
#include "support/save_setting.h"
#include "support/watched_prompt.h"
#include "support/watched_store.h"

namespace zidolom {

// A record table over an in-memory store, a scripted name prompt and a
// message box that only remembers.
class RecordTable {
  public:
    RecordTable() { state.vntLevelNames = {"Lako", "Normalno", "Teško"}; }

    // The last ball of a game at this level is lost with this score.
    void endGame(int16_t level, int32_t score) {
        state.intLevel = level;
        state.lngScore = score;
        table.CheckHighScore(state);
    }

    std::string listing() {
        table.ShowHighScores(state);
        return messages.shown().back().text;
    }

    void preset(const std::string& key, const std::string& value) {
        saveSetting(store, HighScores::kApplication, HighScores::kSection, key, value);
    }

    const MemoryStore::Section& stored() const {
        return store.section(HighScores::kApplication, HighScores::kSection);
    }

    GameState state;
    WatchedStore store;
    WatchedPrompt prompt;
    RecordedMessages messages;
    HighScores table{store, prompt, messages};
};

class RecordTableTest : public ::testing::Test, public RecordTable {};

}  // namespace zidolom
