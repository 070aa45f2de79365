#pragma once

#include <QString>
#include <cstddef>

#include "engine/difficulty.h"
#include "ui/version.h"

// Every text the game window shows, in one place, but for the levels' names,
// which the engine holds.
namespace zidolom::texts {

// The game's name and version, which every caption starts with.
#define ZIDOLOM_CAPTION "VORLO Zidolom " ZIDOLOM_VERSION
inline constexpr const char* kCaption = ZIDOLOM_CAPTION;
// The caption while a recorded game is replayed, before its place, and once the replay is over.
inline constexpr const char* kReplayCaption = ZIDOLOM_CAPTION " – Snimka";
// After the place: a pause, then the speed from a quarter to sixteen times
// the recorded pace (the recorded pace shows none), then the box the recorded
// player had open, and that a replay from a pipe cannot go back, or forward
// beyond what has come through it.
inline constexpr const char* kReplayPaused = " (pauza)";
inline constexpr const char* kReplaySpeeds[] = {" ¼×", " ½×", "", " 2×", " 4×", " 8×", " 16×"};
inline constexpr const char* kReplayAtNamePrompt = " – igrač upisuje ime";
inline constexpr const char* kReplayAtMessage = " – igrač čita poruku";
inline constexpr const char* kReplayCannotGoBack = " – snimka iz cijevi ne ide natrag";
inline constexpr const char* kReplayCannotGoOn = " – snimka iz cijevi ne ide naprijed";
inline constexpr const char* kReplayEndedCaption = ZIDOLOM_CAPTION " – Snimka je završila";
// The recording was changed, or made by another version: its game ends otherwise.
inline constexpr const char* kReplayDifferedCaption =
    ZIDOLOM_CAPTION " – Snimka je završila drukčije nego igra";
#undef ZIDOLOM_CAPTION
inline constexpr const char* kGameMenu = "&Igra";
inline constexpr const char* kAbout = "&Autor";
inline constexpr const char* kHighScore = "&Rekord";
inline constexpr const char* kNewGame = "&Nova-Igra";
inline constexpr const char* kSound = "&Zvuk";
inline constexpr const char* kKeys = "&Tipke";
inline constexpr const char* kExit = "I&zlaz";
inline constexpr const char* kLevelMenu = "&Težina";
// A level's item: its name, whose first letter is the access key.
inline QString levelItem(std::size_t level) {
    return QStringLiteral("&") + QString::fromUtf8(kLevelNames[level]);
}
inline constexpr const char* kKeysTitle = "Tipke";
// Lines end in a lone carriage return, as the keys box has always shown them.
inline constexpr const char* kKeysHelp = "[ENTER] Start\r<-- Lijeva strelica\rDesna strelica -->";
// The keys box of a replay: the viewer's keys, the game's own play nothing there.
inline constexpr const char* kReplayKeysHelp =
    "[RAZMAKNICA] Pauza / nastavak\r[+] ili [=] Brže\r[-] Sporije\r"
    "<-- 5 sekundi natrag\r--> 5 sekundi naprijed\r[HOME] Na početak\r[END] Do kraja";

// The About box's notices; the maker's addresses come from the build.
inline constexpr const char* kCopyright = "Autorska prava © 2026 tim igre Zidolom";
inline constexpr const char* kDistribute = "Igra je besplatna: slobodno je dijelite.";
inline constexpr const char* kAboutInfo =
    "Za ostale igre, novije verzije i informacije skoknite na:";
inline constexpr const char* kAboutComments = "Pitanja ili komentare šaljite na:";

}  // namespace zidolom::texts
