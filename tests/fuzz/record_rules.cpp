/*
 * Judges what one command did to the record table, from the snapshots before and after it. An edit
 * of the store passes at once, and a command that ends no game must leave the table and the
 * prompts alone. At a game's end the old record decides whether the table must stay as it was or
 * take the new score and name.
 */
#include "record_rules.h"

#include <set>

#include "records/score_text.h"
#include "records/utf8_text.h"

namespace zidolom {

namespace {

constexpr size_t kLongestName = 20;

void require(bool holds, const std::string& rule, std::vector<std::string>& broken) {
    if (!holds) broken.push_back(rule);
}

// Gives an empty text both for a missing key and for an empty value, so a caller that must tell
// them apart has to look for the key itself.
std::string valueOf(const MemoryStore::Section& records, const std::string& key) {
    const auto found = records.find(key);
    return found == records.end() ? std::string{} : found->second;
}

std::set<std::string> changedKeys(const MemoryStore::Section& before,
                                  const MemoryStore::Section& after) {
    std::set<std::string> changed;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        if (found == before.end() || found->second != value) changed.insert(key);
    }
    // The first loop finds added and altered keys; this one adds those that were removed.
    for (const auto& [key, value] : before) {
        if (after.find(key) == after.end()) changed.insert(key);
    }
    return changed;
}

bool isCleanName(const std::string& name) {
    // The test for empty comes first, because front and back are undefined on an empty string.
    const bool trimmed = name.empty() || (name.front() != ' ' && name.back() != ' ');
    return trimmed && characterCount(name) <= kLongestName;
}

}  // namespace

std::vector<std::string> brokenRecordRules(const PlaySnapshot& before, const PlaySnapshot& after,
                                           CommandKind kind) {
    std::vector<std::string> broken;
    if (kind == CommandKind::StoreEdit) return broken;
    const std::set<std::string> changed = changedKeys(before.records, after.records);
    const int prompts = after.prompts - before.prompts;
    const bool gameEnded =
        kind == CommandKind::BallTick && before.state.intBalls == 1 && after.state.intBalls == 0;
    if (!gameEnded) {
        require(changed.empty(), "the record table changed without a game ending", broken);
        require(prompts == 0, "a name was asked for without a game ending", broken);
        return broken;
    }
    const std::string level = std::to_string(after.state.intLevel);
    const std::string scoreKey = level;
    const std::string nameKey = "Igrač" + level;
    // A missing or unreadable record counts as 0, so a final score of 0 sets no record.
    const int32_t record = parseScoreText(valueOf(before.records, scoreKey)).value_or(0);
    const int32_t score = after.state.lngScore;
    // Equalling the record is not enough to replace it.
    if (score <= record) {
        require(changed.empty() && prompts == 0, "a score that is no record was written", broken);
        return broken;
    }
    // The score key alone is allowed too, for a player who enters the name already stored.
    require(changed == std::set<std::string>{scoreKey, nameKey} ||
                changed == std::set<std::string>{scoreKey},
            "a record wrote other keys than its level's", broken);
    require(valueOf(after.records, scoreKey) == std::to_string(score),
            "a record did not store the game's score", broken);
    require(after.records.count(nameKey) == 1 && isCleanName(valueOf(after.records, nameKey)),
            "a record's name is missing, untrimmed or longer than 20 characters", broken);
    require(prompts == 1, "a record did not ask for the name once", broken);
    return broken;
}

}  // namespace zidolom
