#pragma once

#include <string>

namespace zidolom {

// The per-user settings store: text values by application, section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the key does not exist.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) = 0;
    virtual void SaveSetting(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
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
