#pragma once

#include <string>

#include "records/record_ports.h"

namespace zidolom {

// One key written alone, as a test sets up a store; whether it was written.
inline bool saveSetting(SettingsStore& store, const std::string& application,
                        const std::string& section, const std::string& key,
                        const std::string& value) {
    return store.WriteSettings(application, section, {{{key, value}}, {}, {}}) ==
           SettingsStore::WriteResult::Written;
}

}  // namespace zidolom
