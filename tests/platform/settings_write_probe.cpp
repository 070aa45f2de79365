// Writes to the settings store in a process of its own, as a player's run of
// the game would, possibly under another user, then reads the written keys back
// in the same process. Prints "written" or "refused", the cause of a refusal
// as a refuse-save line names it (empty when written or unknown), the store's
// location, then each key's value as read back (or "-"), each followed by a
// NUL byte.
// Usage: settings_write_probe APPLICATION SECTION CHANGE...
// where CHANGE is KEY=VALUE to save or -KEY to remove.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/qt_settings_store.h"
#include "script/refusal_words.h"

namespace {

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size() + 1, stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    zidolom::SettingsStore::Changes changes;
    std::vector<std::string> keys;
    for (int i = 3; i < argc; ++i) {
        const std::string change = argv[i];
        const auto equals = change.find('=');
        if (change.front() == '-') {
            keys.push_back(change.substr(1));
            changes.removed.push_back(keys.back());
        } else if (equals != std::string::npos) {
            keys.push_back(change.substr(0, equals));
            changes.saved.emplace_back(keys.back(), change.substr(equals + 1));
        } else {
            return 2;
        }
    }
    zidolom::QtSettingsStore store;
    const bool written = store.WriteSettings(argv[1], argv[2], changes) ==
                         zidolom::SettingsStore::WriteResult::Written;
    print(written ? "written" : "refused");
    print(written ? "" : std::string(zidolom::script::refusalWord(store.RefusalCause())));
    print(store.Location(argv[1]));
    for (const std::string& key : keys) print(store.GetSetting(argv[1], argv[2], key, "-"));
    return 0;
}
