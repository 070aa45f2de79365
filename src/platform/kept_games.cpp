#include "platform/kept_games.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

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

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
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
        const int descriptor = ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor != -1) {
            ::close(descriptor);
            return {path, {}};
        }
        if (errno != EEXIST) return {{}, reason(errno)};
    }
    return {{}, QStringLiteral("too many games started in one second")};
}

void KeptGames::prune() const {
    const QStringList kept = runs();
    for (qsizetype i = kRunsKept; i < kept.size(); ++i) {
        const QByteArray path = QFile::encodeName(kept[i]);
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor == -1) continue;
        // Removed while locked, so a game cannot take it up in between.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) ::unlink(path.constData());
        ::close(descriptor);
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
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor == -1) return false;
    const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return locked;
}

QString KeptGames::recordGame(int level) const {
    return folder_ + QStringLiteral("/record-%1.sim").arg(level);
}

}  // namespace zidolom
