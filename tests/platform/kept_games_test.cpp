#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "platform/kept_file.h"
#include "platform/kept_games.h"
#include "ui/version.h"

using zidolom::KeptFile;
using zidolom::KeptGames;

namespace {

// File names carry this moment to the second, as in 2026-12-13_21-05-09_01.sim, so the tests can
// spell out the names they expect.
const QDateTime kStart(QDate(2026, 12, 13), QTime(21, 5, 9));

// Ends the whole program on failure, because QVERIFY returns without a value and cannot stand in a
// function that returns a path.
QString made(const KeptGames::NewRun& run) {
    if (!run.failure.isEmpty()) qFatal("no run made: %s", qPrintable(run.failure));
    return run.path;
}

// A failed QVERIFY here marks the test failed but returns only from this helper; the calling test
// goes on.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Opening with WriteOnly alone empties the file first, so a test can reuse one path for case after
// case.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QByteArray kHeading =
    "# Zidolom " ZIDOLOM_VERSION " game, kept by zidolom.\nstore 1 900\nload\n";
// A run in which a ball was served: only a serve writes a rand line.
const QByteArray kServed = kHeading + "tick paddle 12\nrand 0.7 0.2\nkey down 13\ntick ball 40\n";
// Left without its closing brace and line break, so that a case can end it properly, add more
// fields or cut it short.
const QByteArray kClosing =
    "state\n# {\"rctTaskbar\":{\"left\":0,\"top\":0,\"right\":0,\"bottom\":0},\"intRows\":6,"
    "\"vntLevelNames\":[\"Lako\",\"Normalno\",\"Te\u0161ko\"],\"intLevel\":1,\"lngScore\":1240,"
    "\"lngLevelScore\":40,\"intBalls\":3,\"visible\":[0,1,2]";

// The file is closed again on return and nobody holds its lock, so such a run counts as finished.
QString made(const KeptGames& games, const QDateTime& start, const QByteArray& bytes) {
    const QString path = made(games.newRun(start));
    write(path, bytes);
    return path;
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
        // An flock lock belongs to the opened descriptor, not the process, so a second opening
        // within this same test program still finds the file locked. LOCK_NB makes a taken lock
        // fail at once instead of waiting.
        if (descriptor_ == -1 || ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) qFatal("no lock");
    }
    ~Playing() { ::close(descriptor_); }
    // A copy would close the same descriptor twice and let the lock go too early.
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
        // None of these nested folders exist yet; newRun has to make them.
        const KeptGames games(home.filePath(QStringLiteral("data/zidolom/games")));
        const QString first = made(games.newRun(kStart));
        const QString second = made(games.newRun(kStart));
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("2026-12-13_21-05-09_01.sim"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("2026-12-13_21-05-09_02.sim"));
        QVERIFY(QFileInfo(first).size() == 0 && QFileInfo(second).size() == 0);
        // A file another game made is never opened over: the next name is taken.
        QFile taken(first);
        // Five bytes mark the first file as used. If a later newRun opened it afresh, its size
        // would fall back to 0.
        QVERIFY(taken.open(QIODevice::Append));
        taken.write("load\n");
        taken.close();
        made(games.newRun(kStart));
        QCOMPARE(QFileInfo(first).size(), qint64(5));
    }

    void runsListNewestFirstAndRecordGamesAreNoRuns() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        // Made out of order on purpose: the list must follow the start in the name, and within one
        // second the higher number comes first. 400 days before 2026-12-13 is 2025-11-08.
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
        // Prepending keeps the list newest first, as runs() gives it: first() started at second
        // 24, last() at second 0.
        for (int run = 0; run < 25; ++run)
            started.prepend(made(games, kStart.addSecs(run), kServed));
        const Playing oldest(started.last());
        touch(games.recordGame(0));
        touch(games.recordGame(2));
        games.prune();
        // The oldest run lies beyond the newest kRunsKept and stays only because its lock is held.
        QCOMPARE(games.runs(), started.mid(0, KeptGames::kRunsKept) << started.last());
        QVERIFY(QFile::exists(games.recordGame(0)) && QFile::exists(games.recordGame(2)));
        QVERIFY(KeptGames::inUse(started.last()));
        QVERIFY(!KeptGames::inUse(started.first()));
    }

    // Only a run in which a ball was served counts against the runs kept:
    // opening the game to look at the records pushes no real game out.
    void runsWithoutAServeNeverCount() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        QStringList served;
        QStringList unserved;
        for (int run = 0; run < 25; ++run) {
            // Served runs start at even seconds and unserved ones at odd seconds, so unserved[i]
            // is one second newer than served[i].
            served.prepend(made(games, kStart.addSecs(2 * run), kServed + kClosing + "}\n"));
            unserved.prepend(made(games, kStart.addSecs(2 * run + 1),
                                  run % 2 == 0 ? QByteArray() : kHeading + "menu high-score\n"));
        }
        games.prune();
        // The newest 20 served, and every run without a serve newer than the 20th.
        QStringList kept;
        // With 20 kept, the last served run is from second 10. The unserved run of second 11
        // stays, while that of second 9 is older and goes.
        for (int run = 0; run < KeptGames::kRunsKept; ++run) kept << unserved[run] << served[run];
        QCOMPARE(games.runs(), kept);
    }

    // 25 games started in one second, all still playing.
    void runsStillPlayedAreNeverRemoved() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        // Held until the test ends, so the locks are still in place when prune runs.
        std::vector<std::unique_ptr<Playing>> playing;
        for (int run = 0; run < 25; ++run) {
            made(games, kStart, kServed);
            // The run just made has the highest number of its second, so it is listed first.
            playing.push_back(std::make_unique<Playing>(games.runs().first()));
        }
        QCOMPARE(QFileInfo(games.runs().first()).fileName(),
                 QStringLiteral("2026-12-13_21-05-09_25.sim"));
        for (int run = 0; run < 10; ++run) made(games, kStart.addSecs(1 + run), kServed);
        games.prune();
        // The 25 locked runs stay although they exceed the limit by themselves, and the 10 newer
        // ones are within the newest kept: 25 + 10 = 35.
        QCOMPARE(games.runs().size(), 35);
    }

    // A draw counts only where rand begins a line. A run longer than the part read, with no draw
    // found there, is taken as served, so that pruning does not mistake a real game for an idle
    // one.
    void whetherABallWasServed() {
        const struct {
            const char* row;
            QByteArray run;
            bool served;
        } cases[] = {
            {"empty", {}, false},
            {"looked at the records", kHeading + "menu high-score\ntick paddle 100\n", false},
            {"served", kServed, true},
            {"served first thing", "rand 0.1 0.2\n", true},
            {"idled past what is read", kHeading + QByteArray(KeptGames::kServeHead, '#'), true},
            {"a draw's word inside a line", kHeading + "store 1 rand 0.1\n", false},
        };
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("run.sim"));
        for (const auto& [row, run, served] : cases) {
            write(path, run);
            QVERIFY2(KeptGames::served(path) == served, row);
        }
    }

    // The listing reads a run's level, score and balls from its last lines,
    // holding only their start: an old long game's closing comment is long.
    void theStateARunClosedOn() {
        using Closing = KeptGames::Closing;
        const QByteArray longComment =
            kServed + kClosing + ",\"messages\":[\"" + QByteArray(300 * 1024, 'a') + "\"]}\n";
        // The comment counts only right after a line that is exactly "state"; mid(6) drops that
        // line and its break. Fields must stand at the top level, and a number cut off at the end
        // is not used, since 12 may be the start of 1240.
        const struct {
            const char* row;
            QByteArray run;
            Closing closing;
        } cases[] = {
            {"closed", kServed + kClosing + "}\n", {1, 1240, 3}},
            {"no last line break", kServed + kClosing + "}", {1, 1240, 3}},
            {"a long closing comment", longComment, {1, 1240, 3}},
            {"cut inside the score",
             kServed + "state\n# {\"intLevel\":2,\"lngScore\":12",
             {2, {}, {}}},
            {"not after a state line", kServed + kClosing.mid(6) + "}\n", {}},
            {"a state line's end only", kServed + "restate\n# {\"intLevel\":1}\n", {}},
            {"killed", kServed, {}},
            {"the state nested", kServed + "state\n# {\"x\":{\"intLevel\":1}}\n", {}},
            {"one long line", QByteArray(3 * static_cast<qsizetype>(KeptFile::kPart), 'x'), {}},
            {"empty", {}, {}},
        };
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("run.sim"));
        for (const auto& [row, run, closing] : cases) {
            write(path, run);
            const Closing found = KeptGames::closingState(path);
            // A field left empty in a case must come back empty too, so a guessed value fails as
            // well as a missed one.
            QVERIFY2(found.level == closing.level && found.score == closing.score &&
                         found.balls == closing.balls,
                     row);
        }
    }

    // What is no regular file is no kept run: a link to a pipe is neither
    // listed nor opened, so nothing waits for the pipe's writer.
    void onlyRegularFilesAreRuns() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        const QString pipe = home.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere.sim"));
        write(elsewhere, kServed);
        // The links and the folder all bear proper run names, so only the kind of file behind the
        // name can tell them apart. A link to a regular file does count as a run.
        QVERIFY(QFile::link(pipe, home.filePath(QStringLiteral("2026-12-16_10-00-00_01.sim"))));
        QVERIFY(
            QFile::link(elsewhere, home.filePath(QStringLiteral("2026-12-16_10-00-00_02.sim"))));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("2026-12-16_10-00-00_03.sim")));
        QCOMPARE(names(games.runs()), QStringList{QStringLiteral("2026-12-16_10-00-00_02.sim")});
        const KeptGames::Closing none = KeptGames::closingState(pipe);
        QVERIFY(!none.level && !none.score && !none.balls);
        QVERIFY(!KeptGames::inUse(pipe));
    }

    // Pruning removes a run that is a link, never the file it leads to.
    void pruningRemovesALinkNotItsFile() {
        QTemporaryDir home;
        const KeptGames games(home.path());
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere.sim"));
        write(elsewhere, kServed);
        // Dated the day before the others, so it is the one run over the limit. The file it leads
        // to has no run name and is not counted itself.
        const QString link = home.filePath(QStringLiteral("2026-12-12_10-00-00_01.sim"));
        QVERIFY(QFile::link(elsewhere, link));
        for (int run = 0; run < KeptGames::kRunsKept; ++run)
            made(games, kStart.addSecs(run), kServed);
        games.prune();
        // Asks about the link itself; QFile::exists would follow it and tell of its target
        // instead.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(games.runs().size(), KeptGames::kRunsKept);
        QVERIFY(QFileInfo(elsewhere).isFile());
    }

    void aFolderThatCannotBeMadeGivesTheReason() {
        QTemporaryDir home;
        // A plain file takes the folder's name, so the folder cannot be made. Listing such a place
        // gives no runs.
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
