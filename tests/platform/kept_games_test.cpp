#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/kept_games.h"

using zidolom::KeptGames;

namespace {

const QDateTime kStart(QDate(2026, 12, 13), QTime(21, 5, 9));

QString made(const KeptGames::NewRun& run) {
    if (!run.failure.isEmpty()) qFatal("no run made: %s", qPrintable(run.failure));
    return run.path;
}

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList names(const QStringList& paths) {
    QStringList found;
    for (const QString& path : paths) found << QFileInfo(path).fileName();
    return found;
}

// A game that still writes its run: the lock the recording file takes.
class Playing {
  public:
    explicit Playing(const QString& path)
        : descriptor_(::open(QFile::encodeName(path).constData(), O_WRONLY)) {
        if (descriptor_ == -1 || ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) qFatal("no lock");
    }
    ~Playing() { ::close(descriptor_); }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;

  private:
    int descriptor_;
};

}  // namespace

class KeptGamesTest : public QObject {
    Q_OBJECT

  private slots:
    void runsStartedInOneSecondGetTheirOwnFiles() {
        QTemporaryDir home;
        const KeptGames games(home.filePath(QStringLiteral("data/zidolom/games")));
        const QString first = made(games.newRun(kStart));
        const QString second = made(games.newRun(kStart));
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("2026-12-13_21-05-09_01.sim"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("2026-12-13_21-05-09_02.sim"));
        QVERIFY(QFileInfo(first).size() == 0 && QFileInfo(second).size() == 0);
        // A file another game made is never opened over: the next name is taken.
        QFile taken(first);
        QVERIFY(taken.open(QIODevice::Append));
        taken.write("load\n");
        taken.close();
        made(games.newRun(kStart));
        QCOMPARE(QFileInfo(first).size(), qint64(5));
    }

    void runsListNewestFirstAndRecordGamesAreNoRuns() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        made(games.newRun(kStart.addDays(-400)));
        made(games.newRun(kStart));
        made(games.newRun(kStart.addSecs(-1)));
        made(games.newRun(kStart));
        touch(games.recordGame(1));
        touch(home.filePath(QStringLiteral("notes.sim")));
        QCOMPARE(names(games.runs()), QStringList({QStringLiteral("2026-12-13_21-05-09_02.sim"),
                                                   QStringLiteral("2026-12-13_21-05-09_01.sim"),
                                                   QStringLiteral("2026-12-13_21-05-08_01.sim"),
                                                   QStringLiteral("2025-11-08_21-05-09_01.sim")}));
        QCOMPARE(QFileInfo(games.recordGame(1)).fileName(), QStringLiteral("record-1.sim"));
    }

    void pruningKeepsTheNewestRunsAndEveryRunStillPlayed() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        QStringList started;
        for (int run = 0; run < 25; ++run) started.prepend(made(games.newRun(kStart.addSecs(run))));
        const Playing oldest(started.last());
        touch(games.recordGame(0));
        touch(games.recordGame(2));
        games.prune();
        QCOMPARE(games.runs(), started.mid(0, KeptGames::kRunsKept) << started.last());
        QVERIFY(QFile::exists(games.recordGame(0)) && QFile::exists(games.recordGame(2)));
        QVERIFY(KeptGames::inUse(started.last()));
        QVERIFY(!KeptGames::inUse(started.first()));
    }

    void aFolderThatCannotBeMadeGivesTheReason() {
        QTemporaryDir home;
        touch(home.filePath(QStringLiteral("games")));
        const KeptGames inAFile(home.filePath(QStringLiteral("games")));
        const KeptGames::NewRun run = inAFile.newRun(kStart);
        QVERIFY(run.path.isEmpty());
        QVERIFY(!run.failure.isEmpty());
        QVERIFY(inAFile.runs().isEmpty());
    }
};

QTEST_GUILESS_MAIN(KeptGamesTest)
#include "kept_games_test.moc"
