#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace zidolom {

// The folder of kept games: one recording per run of the game, named by its
// local start time so that a listing sorts by date, and beside them each
// level's record game. Only names the game made itself are ever opened or
// removed here: a run's name is built from its start time, a record game's
// from its level's number. Only regular files are opened (KeptFile), and
// never more than a bounded part of one is held.
class KeptGames {
  public:
    // The runs kept in which a ball was served.
    static constexpr int kRunsKept = 20;
    // How much of a run's start tells whether a ball was served: a run that
    // idled longer before its first serve (about an hour of ticks) counts as
    // served.
    static constexpr qint64 kServeHead = 64 * 1024;
    // How much of a run's closing comment is read for its level, score and
    // balls, which come first in it.
    static constexpr qint64 kClosingHead = 64 * 1024;

    explicit KeptGames(QString folder) : folder_(std::move(folder)) {}

    // The games folder under the per-user data folder (keptGamesFolder).
    static QString defaultFolder();

    const QString& folder() const { return folder_; }

    // A new run's file, or why none could be made.
    struct NewRun {
        QString path;
        // Empty when the file was made.
        QString failure;
    };

    // Makes the folder when missing and a new, empty run file in it, created
    // exclusively, so no other game's file is ever opened.
    NewRun newRun(const QDateTime& start) const;
    // Removes the runs older than the newest kRunsKept in which a ball was
    // served, except one that a running game still writes (its lock is held).
    // A run in which no ball was served never counts (a game killed before
    // it served leaves one), and a newer one stays.
    void prune() const;
    // The kept runs' paths, newest first: regular files (or links to them)
    // with a run's name.
    QStringList runs() const;
    // When the run at path started, as its file's name says.
    static QDateTime runStart(const QString& path);
    // Whether a running game still writes the file (holds its lock).
    static bool inUse(const QString& path);
    // Whether a ball was served in the run: its recording holds a rand line,
    // as only a serve writes one, within its first kServeHead bytes, or the
    // run is longer. An unreadable run counts as served.
    static bool served(const QString& path);

    // The level, score and balls a run or record game closed on, as its last
    // lines (a state line, then the state as a comment) hold them; none of
    // them for a file that does not end so.
    struct Closing {
        std::optional<long long> level;
        std::optional<long long> score;
        std::optional<long long> balls;
    };
    static Closing closingState(const QString& path);
    // Where the level's record game is kept.
    QString recordGame(int level) const;

  private:
    QString folder_;
};

}  // namespace zidolom
