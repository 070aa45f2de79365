#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "records/record_ports.h"

namespace zidolom {

// A settings store held in memory: exact texts by application, section and key.
// It can be told to refuse one save of the game's, as a recording says the
// player's store refused it.
class MemoryStore : public SettingsStore {
  public:
    using Section = std::map<std::string, std::string>;

    // A save comes after a game's last ball at the earliest: a script that
    // keeps more refusals or other games' saves than this waiting for it is
    // refused rather than fill the memory.
    static constexpr std::size_t kMostWaiting = 64;
    // A records file holds six keys; a script that names more than this many,
    // set or waiting to be, is refused likewise.
    static constexpr std::size_t kMostKeys = 64;

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override;
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    std::string Location(const std::string& application) override;
    Refusal RefusalCause() override { return cause_; }

    // After `passing` more writes, one write is refused for cause; from now
    // on the store names itself by location. Throws ScriptError where more
    // than kMostWaiting refusals would wait.
    void refuseSave(int passing, std::string location, Refusal cause = Refusal::Unknown);
    // After `passing` more writes, just before the next one, another game sets
    // key to value, or removes it without one; the write then finds the
    // store as the other game left it. Throws ScriptError where more than
    // kMostWaiting such saves would wait, or the store would name more than
    // kMostKeys keys.
    void foreignSave(int passing, std::string key, std::optional<std::string> value);
    // Sets a key as a script presets it: no save of the game's, never
    // refused. Throws ScriptError where the store would name more than kMostKeys keys.
    void preset(const std::string& application, const std::string& section, const std::string& key,
                const std::string& value);

    // The keys and values of one section, ordered by key; empty when it has none.
    const Section& section(const std::string& application, const std::string& section) const;

  private:
    struct Foreign {
        int passing;
        std::string key;
        std::optional<std::string> value;
    };

    // The other games' saves due before this write.
    void landForeignSaves(const std::string& application, const std::string& section);
    // Throws ScriptError where key would be one key too many.
    void makeRoomFor(const std::string& key) const;

    std::map<std::pair<std::string, std::string>, Section> sections_;
    // Writes still to pass before each refusal to come, and its cause.
    std::deque<std::pair<int, Refusal>> refusals_;
    std::string location_;
    Refusal cause_ = Refusal::Unknown;
    // Each counts the writes after the one before it landed.
    std::deque<Foreign> foreign_;
};

}  // namespace zidolom
