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
constexpr const char* kOvertaken = "Ime nije upisano: u međuvremenu je postignut viši rekord.";

// The line under the file's path that says why a save was refused; none when
// the store cannot tell.
std::string refusalLine(SettingsStore::Refusal cause) {
    using Refusal = SettingsStore::Refusal;
    switch (cause) {
        case Refusal::Unknown:
            return "";
        case Refusal::FolderNotMade:
            return "Mapu za datoteku nije moguće napraviti.";
        case Refusal::FolderNotWritable:
            return "U mapu datoteke nije dopušteno pisati.";
        case Refusal::FileNotWritable:
            return "U datoteku nije dopušteno pisati.";
        case Refusal::NotAFile:
            return "Na mjestu datoteke nalazi se nešto što nije datoteka.";
        case Refusal::DiskFull:
            return "Disk je pun.";
        case Refusal::Busy:
            return "Datoteku upravo zapisuje druga pokrenuta igra.";
    }
    return "";
}
// Another game writing its record between this game's read and write makes
// it read again; only a store changing under every try makes it give up.
constexpr int kScoreTries = 3;
// Names shorter than this take two tabs, so the score column lines up.
constexpr std::size_t kWideName = 10;

}  // namespace

std::string HighScores::scoreKey(int level) {
    return std::to_string(level);
}

std::string HighScores::nameKey(int level) {
    return "Igrač" + std::to_string(level);
}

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
    const std::string score = std::to_string(state.lngScore);
    if (!saveScore(level, state.lngScore)) return;
    const std::string typed = prompt_.InputBox(kNamePrompt, kTitle, "");
    // Another game on the same store may have set a higher record while the
    // prompt was open: the name then belongs to no score of this game.
    const SettingsStore::Changes name{
        {{nameKey(level), cleanRecordName(typed)}}, {}, {{scoreKey(level), score}}};
    switch (store_.WriteSettings(kApplication, kSection, name)) {
        case SettingsStore::WriteResult::Written:
            break;
        case SettingsStore::WriteResult::Refused:
            reportNotSaved();
            break;
        case SettingsStore::WriteResult::Overtaken:
            messages_.MsgBox(kOvertaken, kTitle);
            break;
    }
}

// The score goes in first, without the old holder's name: the name prompt may
// never come back, and then the score lists with no name. It goes in only over
// the record it beat; a record another game wrote meanwhile is weighed afresh.
bool HighScores::saveScore(int level, int32_t lngScore) {
    for (int tries = 0; tries < kScoreTries; ++tries) {
        const std::string stored = read(scoreKey(level), "");
        // A missing key, or a hand-edited score that is no number, counts as no record.
        if (lngScore <= parseScoreText(stored).value_or(0)) return false;
        const SettingsStore::Changes newScore{{{scoreKey(level), std::to_string(lngScore)}},
                                              {nameKey(level)},
                                              {{scoreKey(level), stored}}};
        switch (store_.WriteSettings(kApplication, kSection, newScore)) {
            case SettingsStore::WriteResult::Written:
                return true;
            case SettingsStore::WriteResult::Refused:
                reportNotSaved();
                return false;
            case SettingsStore::WriteResult::Overtaken:
                break;
        }
    }
    return false;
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
    const std::string why = refusalLine(store_.RefusalCause());
    messages_.MsgBox(kNotSaved + store_.Location(kApplication) + (why.empty() ? "" : "\r\n" + why),
                     kTitle);
}

}  // namespace zidolom
