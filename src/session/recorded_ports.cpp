/*
 * Wraps the game's random source, store and name prompt so that the recorder hears of each result.
 * The real port is asked first and its answer goes back to the game unaltered, after the recorder
 * has been told. Level records are noted only for saves that were written, and wait in the store
 * wrapper until they are taken.
 */
#include "session/recorded_ports.h"

#include <algorithm>
#include <vector>

#include "records/high_scores.h"
#include "session/stored_text.h"

namespace zidolom {

float RecordedRandom::Rnd() {
    const float value = inner_.Rnd();
    recorder_.draw(value);
    return value;
}

SettingsStore::WriteResult RecordedStore::WriteSettings(const std::string& application,
                                                        const std::string& section,
                                                        const Changes& changes) {
    const WriteResult result = inner_.WriteSettings(application, section, changes);
    switch (result) {
        case WriteResult::Written:
            recorder_.saved();
            noteRecordsSet(changes);
            break;
        case WriteResult::Refused:
            // Location and cause are asked for right here, before another write can give the inner
            // store a different cause.
            recorder_.refused(inner_.Location(application), inner_.RefusalCause());
            break;
        case WriteResult::Overtaken:
            // The inner store is read again after the failed write, so the recording gets the
            // texts that overtook it.
            recorder_.overtaken(standing(application, section, changes));
            break;
    }
    return result;
}

void RecordedStore::noteRecordsSet(const Changes& changes) {
    for (const auto& [key, text] : changes.saved) {
        for (int level = 0; level < kLevelCount; ++level) {
            // A save can hold several keys; only a score key marks its level, so one that writes
            // just a name notes nothing.
            if (key == HighScores::scoreKey(level)) recordsSet_.push_back(level);
        }
    }
}

// The keys the overtaken save was about, then the rest of the record table,
// as the other game left them: the game sees them from now on.
StandingKeys RecordedStore::standing(const std::string& application, const std::string& section,
                                     const Changes& changes) {
    std::vector<std::string> keys;
    const auto add = [&keys](const std::string& key) {
        // Keeps the first place of each key, since the lists can overlap and a key should be
        // listed once.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    };
    for (const auto& [key, text] : changes.unchanged) add(key);
    for (const auto& [key, text] : changes.saved) add(key);
    for (const std::string& key : changes.removed) add(key);
    for (const std::string& key : HighScores::storeKeys()) add(key);
    StandingKeys standing;
    for (const std::string& key : keys) {
        standing.emplace_back(key, storedText(inner_, key, application, section));
    }
    return standing;
}

std::string RecordedPrompt::InputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    // Told before the call, because the prompt may stay open until the player answers; the answer
    // itself can only be recorded afterwards.
    recorder_.promptOpens();
    std::string typed = inner_.InputBox(prompt, title, defaultText);
    recorder_.answer(typed);
    return typed;
}

}  // namespace zidolom
