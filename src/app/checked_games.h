#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "session/recording_check.h"

namespace zidolom {

// How the kept games replayed, remembered in the user's cache so that a
// listing plays each file through at most once. A file's check is kept under
// its identity (device, file number, length and the time it was written, in
// nanoseconds) and that of the game that played it, so a file written again
// or replaced, or a game built again, plays it through again. The cache is
// written beside itself and renamed in; one that cannot be read, or is
// damaged, counts as empty.
class CheckedGames {
  public:
    // At most this many files are remembered: far more than a listing holds.
    static constexpr std::size_t kMostRemembered = 64;

    // The cache at file; nothing is remembered where file is empty.
    explicit CheckedGames(QString file);
    // The user's cache of them (checkedGamesFile).
    static QString defaultFile();

    // A kept game played through headless as its replay would play it, or
    // why its file cannot be read; from the cache where it holds the file as
    // it now is.
    std::variant<RecordingCheck, std::string> check(const QString& path);
    // Writes the cache when a file was played through since it was read:
    // the files asked about first, then the others it held, as many as it keeps.
    void save() const;

  private:
    QString file_;
    // The running game's identity, as the cache's entries were made by.
    nlohmann::json game_;
    nlohmann::json remembered_ = nlohmann::json::array();
    nlohmann::json asked_ = nlohmann::json::array();
    bool played_ = false;
};

}  // namespace zidolom
