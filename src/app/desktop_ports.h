#pragma once

#include <QString>

#include "platform/game_clocks.h"
#include "platform/qt_settings_store.h"
#include "platform/system_random.h"
#include "sound/openal_cue_player.h"

namespace zidolom {

// What a game plays through on the desktop: its two clocks, the cue player
// for the cue files in a folder, the random source and the user's settings
// store. They outlive the window, so nothing of them runs into a window that
// is gone.
struct DesktopPorts {
    explicit DesktopPorts(const QString& cueFolder);

    GameClocks clocks;
    OpenAlCuePlayer cues;
    SystemRandom random;
    QtSettingsStore store;
};

}  // namespace zidolom
