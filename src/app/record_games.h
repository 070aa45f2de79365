#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "platform/kept_games.h"
#include "records/record_ports.h"
#include "session/play_mode.h"
#include "session/recording_check.h"

namespace zidolom {

class CheckedGames;

// The record a record game was kept for, as its second line names it.
struct RecordGameFacts {
    int level = 0;
    std::string score;
    std::string name;
    // When the run that set it started, and how long it had played then.
    std::string started;
    long long playedSeconds = 0;
};

// The level for a word of --replay record:WORD: a level's name (Lako,
// Normalno, Teško) in any case, with or without its diacritics, or its
// number (0, 1, 2).
std::optional<int> levelOfWord(const std::string& word);
// The level's name, as the game's level menu names it.
std::string levelName(int level);
// Every level's name, in order, as a sentence lists them: "Lako, Normalno, Teško".
std::string levelNames();
// Every level's number, in order, as a sentence lists them: "0, 1 or 2".
std::string levelNumbers();

// Keeps the recording of the run at runPath so far as the level's record
// game, replacing the one before: its heading, a line naming the record, the
// rest of the run, then a state line and the state as a comment. Written
// beside itself and renamed in; a failure is told on errors.
void keepRecordGame(const KeptGames& games, const QString& runPath, const QDateTime& started,
                    const RecordSet& set, std::ostream& errors);

// What the record game at path was kept for, or why none is: "no record game
// is kept" (nothing, no regular file, or one that names no record) or
// "cannot be read: REASON".
std::variant<RecordGameFacts, std::string> recordGameFacts(const QString& path);

// How currentRecordGame begins why a level has no record game, and why, when
// none is kept at all.
inline constexpr char kMissingRecordGame[] = "missing: ";
inline constexpr char kNoRecordGameKept[] = "no record game is kept";

// A level's record game that the records file and its own replay bear out.
struct CheckedRecordGame {
    QString path;
    RecordGameFacts facts;
    RecordingCheck check;
};

// The level's record game while it is still the record the store holds and
// replays to the end it was kept with: the state it closes on, written there
// and reached, at the record's level and score. Otherwise why it is not, as
// "missing: ..." or, for a file changed since it was kept, "changed: ...".
std::variant<CheckedRecordGame, std::string> checkedRecordGame(const KeptGames& games, int level,
                                                               SettingsStore& store,
                                                               CheckedGames& checks);
// The same, but only the record game's path, checked through the user's cache.
std::variant<QString, std::string> currentRecordGame(const KeptGames& games, int level,
                                                     SettingsStore& store);

}  // namespace zidolom
