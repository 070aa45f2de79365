#include "platform/kept_games.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "system/file_handle.h"

namespace zidolom {

namespace {

// Games started in the same second take the next number.
constexpr int kRunsPerSecond = 100;

const QRegularExpression& runName() {
    static const QRegularExpression name(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}_\\d{2}\\.sim$"));
    return name;
}

QString runFileName(const QDateTime& start, int number) {
    return start.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss_")) +
           QStringLiteral("%1.sim").arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString KeptGames::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/games");
}

KeptGames::NewRun KeptGames::newRun(const QDateTime& start) const {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder_).toStdString(), error);
    if (error) return {{}, QString::fromLocal8Bit(error.message())};
    for (int number = 1; number < kRunsPerSecond; ++number) {
        const QString path = folder_ + QLatin1Char('/') + runFileName(start, number);
        QFile run(path);
        if (run.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return {path, {}};
        if (!run.exists()) return {{}, run.errorString()};
    }
    return {{}, QStringLiteral("too many games started in one second")};
}

void KeptGames::prune() const {
    const QStringList kept = runs();
    for (qsizetype i = kRunsKept; i < kept.size(); ++i) {
        removeUnlessLocked(QFile::encodeName(kept[i]).toStdString());
    }
}

QStringList KeptGames::runs() const {
    const QDir folder(folder_);
    QStringList paths;
    const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        if (runName().match(name).hasMatch()) paths << folder.filePath(name);
    }
    return paths;
}

bool KeptGames::inUse(const QString& path) {
    return lockedByAGame(QFile::encodeName(path).toStdString());
}

QString KeptGames::recordGame(int level) const {
    return folder_ + QStringLiteral("/record-%1.sim").arg(level);
}

}  // namespace zidolom
