#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zidolom {

// The per-user settings store: text values by application, section and key.
class SettingsStore {
  public:
    // Keys of one section saved and removed together: a store that is stopped
    // part-way holds either all of them or none.
    struct Changes {
        std::vector<std::pair<std::string, std::string>> saved;
        std::vector<std::string> removed;
    };

    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the key does not exist.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) = 0;
    // Whether the changes reached the store; when they did not, later reads
    // give what the store held before.
    virtual bool WriteSettings(const std::string& application, const std::string& section,
                               const Changes& changes) = 0;
    // Where the store keeps an application's values, as a player would look for them.
    virtual std::string Location(const std::string& application) = 0;

    bool SaveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) {
        return WriteSettings(application, section, {{{key, value}}, {}});
    }
};

// The modal input box: the typed text on OK, an empty text on Cancel or close.
class NamePrompt {
  public:
    virtual ~NamePrompt() = default;
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
};

// The modal message box with an OK button only and no icon.
class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void MsgBox(const std::string& text, const std::string& title) = 0;
};

}  // namespace zidolom
