#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>

namespace zidolom {

// The folder of kept games: one recording per run of the game, named by its
// local start time so that a listing sorts by date, and beside them each
// level's record game. Only names the game made itself are ever opened or
// removed here: a run's name is built from its start time, a record game's
// from its level's number.
class KeptGames {
  public:
    // The runs kept, counting the one that starts.
    static constexpr int kRunsKept = 20;

    explicit KeptGames(QString folder) : folder_(std::move(folder)) {}

    // The games folder under the per-user data folder Qt names for the application.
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
    // Removes the runs beyond the newest kRunsKept, except one that a running
    // game still writes (its lock is held).
    void prune() const;
    // The kept runs' paths, newest first.
    QStringList runs() const;
    // Whether a running game still writes the file (holds its lock).
    static bool inUse(const QString& path);
    // Where the level's record game is kept.
    QString recordGame(int level) const;

  private:
    QString folder_;
};

}  // namespace zidolom
