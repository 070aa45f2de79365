#pragma once

namespace zidolom {

// A game started without a sound device or server, or short of memory or
// files, plays silently, yet OpenAL Soft, ALSA and PulseAudio would fill the
// terminal with errors about it. Unless the player has asked OpenAL Soft for
// its log (ALSOFT_LOGLEVEL, which then shows ALSA's and PulseAudio's messages
// too), all three are kept off standard error: PulseAudio's go to the system
// log. Call it first thing in main, before any sound is opened and while the
// program has one thread.
void quietSoundLibraries();

}  // namespace zidolom
