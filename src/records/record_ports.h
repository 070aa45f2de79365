#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zidolom {

// The per-user settings store: text values by application, section and key.
// Other runs of the game may share it.
class SettingsStore {
  public:
    using KeyTexts = std::vector<std::pair<std::string, std::string>>;

    // Keys of one section saved and removed together: a store that is stopped
    // part-way holds either all of them or none. The write goes ahead only
    // while every key in unchanged still reads as its text (a missing key
    // reads as an empty text), checked so that no other run writes between
    // the check and the write.
    struct Changes {
        KeyTexts saved;
        std::vector<std::string> removed;
        KeyTexts unchanged;
    };

    enum class WriteResult {
        Written,
        // The store could not be written: nothing changed.
        Refused,
        // A key of unchanged reads otherwise now: nothing written.
        Overtaken,
    };

    // Why a write was refused, as far as the store can tell.
    enum class Refusal {
        Unknown,
        // The folder the store's file goes in is missing and cannot be made.
        FolderNotMade,
        // Nothing may be written in that folder.
        FolderNotWritable,
        // The file may not be written (read-only, or another user's).
        FileNotWritable,
        // Something that is no file stands where the file should be.
        NotAFile,
        DiskFull,
        // Another run of the game is writing the store and does not let go.
        Busy,
    };

    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the key does not exist.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) = 0;
    // Whether the changes reached the store; when they did not, later reads
    // give what the store held before.
    virtual WriteResult WriteSettings(const std::string& application, const std::string& section,
                                      const Changes& changes) = 0;
    // Where the store keeps an application's values, as a player would look for them.
    virtual std::string Location(const std::string& application) = 0;
    // Why the last refused write was refused.
    virtual Refusal RefusalCause() = 0;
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
