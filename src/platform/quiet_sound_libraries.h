#pragma once

namespace zidolom {

// A game started without a sound device or server plays silently, yet OpenAL
// Soft and ALSA would fill the terminal with errors about it. Unless the
// player has asked OpenAL Soft for its log (ALSOFT_LOGLEVEL, which then shows
// ALSA's messages too), both are kept off standard error. Call it first thing
// in main, before any sound is opened and while the program has one thread.
void quietSoundLibraries();

}  // namespace zidolom
