#pragma once

// Every text the game window shows, in one place.
namespace zidolom::texts {

inline constexpr const char* kCaption = "VORLO Zidolom 1.1";
inline constexpr const char* kGameMenu = "&Igra";
inline constexpr const char* kHighScore = "&Rekord";
inline constexpr const char* kNewGame = "&Nova-Igra";
inline constexpr const char* kSound = "&Zvuk";
inline constexpr const char* kKeys = "&Tipke";
inline constexpr const char* kExit = "I&zlaz";
inline constexpr const char* kLevelMenu = "&Težina";
inline constexpr const char* kLevels[] = {"&Lako", "&Normalno", "&Teško"};
inline constexpr const char* kKeysTitle = "Tipke";
// Lines end in a lone carriage return, as the keys box has always shown them.
inline constexpr const char* kKeysHelp = "[ENTER] Start\r<-- Lijeva strelica\rDesna strelica -->";

}  // namespace zidolom::texts
