#include "records/high_scores.h"

#include "engine/game_state.h"
#include "records/listed_text.h"
#include "records/record_name.h"
#include "records/score_text.h"
#include "records/utf8_text.h"

namespace zidolom {

namespace {

constexpr const char* kTitle = "Rekord";
constexpr const char* kNamePrompt = "Upišite vaše cijenjeno ime!";
constexpr const char* kHeader = "Nivo\t\tRezultat\t\tIgrač\r\n\r\n";
constexpr const char* kNoEntry = "-";
constexpr const char* kNotSaved = "Rekord nije moguće spremiti u\r\n";
constexpr int kLevelCount = 3;
// Names shorter than this take two tabs, so the score column lines up.
constexpr std::size_t kWideName = 10;

std::string scoreKey(int level) {
    return std::to_string(level);
}

std::string nameKey(int level) {
    return "Igrač" + std::to_string(level);
}

}  // namespace

HighScores::HighScores(SettingsStore& store, NamePrompt& prompt, MessageBox& messages)
    : store_(store), prompt_(prompt), messages_(messages) {}

std::vector<std::string> HighScores::storeKeys() {
    std::vector<std::string> keys;
    for (int level = 0; level < kLevelCount; ++level) keys.push_back(scoreKey(level));
    for (int level = 0; level < kLevelCount; ++level) keys.push_back(nameKey(level));
    return keys;
}

void HighScores::CheckHighScore(const GameState& state) {
    const int level = state.intLevel;
    // A hand-edited score that is no number at all counts as no record.
    const int64_t record = parseScoreText(read(scoreKey(level), "0")).value_or(0);
    if (state.lngScore <= record) {
        return;
    }
    // The score goes in first, without the old holder's name: the name
    // prompt may never come back, and then the score lists with no name.
    const SettingsStore::Changes newScore{{{scoreKey(level), std::to_string(state.lngScore)}},
                                          {nameKey(level)}};
    if (!store_.WriteSettings(kApplication, kSection, newScore)) {
        reportNotSaved();
        return;
    }
    const std::string typed = prompt_.InputBox(kNamePrompt, kTitle, "");
    if (!store_.SaveSetting(kApplication, kSection, nameKey(level), cleanRecordName(typed))) {
        reportNotSaved();
    }
}

void HighScores::ShowHighScores(const GameState& state) {
    std::string text = kHeader;
    for (int level = 0; level < kLevelCount; ++level) {
        text += listingLine(state.vntLevelNames[level], level);
    }
    messages_.MsgBox(text, kTitle);
}

std::string HighScores::listingLine(const std::string& levelName, int level) {
    const char* gap = characterCount(levelName) < kWideName ? "\t\t" : "\t";
    return levelName + gap + listedText(read(scoreKey(level), kNoEntry)) + "\t\t" +
           listedText(read(nameKey(level), kNoEntry)) + "\r\n";
}

std::string HighScores::read(const std::string& key, const std::string& defaultValue) {
    return store_.GetSetting(kApplication, kSection, key, defaultValue);
}

void HighScores::reportNotSaved() {
    messages_.MsgBox(kNotSaved + store_.Location(kApplication), kTitle);
}

}  // namespace zidolom
