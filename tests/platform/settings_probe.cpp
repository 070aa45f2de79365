// Reads keys through the settings store in a process of its own, as the next
// run of the game would, and prints each value followed by a NUL byte.
// Usage: settings_probe APPLICATION SECTION KEY...

#include <cstdio>
#include <string>

#include "platform/qt_settings_store.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    zidolom::QtSettingsStore store;
    for (int i = 3; i < argc; ++i) {
        const std::string value = store.GetSetting(argv[1], argv[2], argv[i], "-");
        std::fwrite(value.data(), 1, value.size() + 1, stdout);
    }
    return 0;
}
