#include "platform/qt_settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStorageInfo>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

#include "platform/records_file_place.h"
#include "system/replace_file.h"

namespace zidolom {

namespace {

// How long a write waits for another run to finish its own: far longer than
// a write takes, short enough that the game never seems to stop.
constexpr int kLockWaitMs = 300;

using Refusal = SettingsStore::Refusal;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString storePath(const std::string& application) {
    return recordsFilePath(thisStoreSystem(), text(application), thisUsersFolders());
}

// A hand-edited value with an unquoted comma reads as a list in the file's
// format; its text is the list as the format writes it, items joined by ", ".
QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    return value.toString();
}

// Makes the folder and the missing ones above it, each for its owner only, as
// the XDG rules ask of a configuration folder. Whether the folder is there.
bool makeFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) return true;
    if (info.exists() || info.isSymLink()) return false;
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath() || !makeFolder(parent)) return false;
    // Another run may make it meanwhile.
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(folder).isDir();
}

// Why a file could not be made or written in folder, needing about `needed` bytes.
Refusal writeFailure(const QString& folder, qint64 needed) {
    if (!QFileInfo(folder).isWritable()) return Refusal::FolderNotWritable;
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() <= needed) return Refusal::DiskFull;
    return Refusal::Unknown;
}

// The file that really holds the store: a link's target, followed to its end.
QString realFile(const QString& path) {
    const QFileInfo named(path);
    if (!named.isSymLink()) return named.absoluteFilePath();
    const QString target = named.canonicalFilePath();
    return target.isEmpty() ? named.symLinkTarget() : target;
}

// Replaces `to` with `from` in one step.
bool renameOver(const QString& from, const QString& to) {
    return replaceFile(QDir::toNativeSeparators(from).toStdString(),
                       QDir::toNativeSeparators(to).toStdString());
}

// The new file of a write, beside the file it replaces; its name starts with
// the file's own, so what a run stopped part-way left behind is known as such.
class NextFile {
  public:
    explicit NextFile(const QString& real) : real_(real) {
        static std::atomic<int> made{0};
        path_ = real + prefix() + QString::number(QCoreApplication::applicationPid()) + u'-' +
                QString::number(made++);
    }
    ~NextFile() {
        if (!renamedIn_) QFile::remove(path_);
    }

    const QString& path() const { return path_; }

    // Removes what runs stopped part-way left beside the file. Only under the
    // store's lock, which keeps every other run from writing its own.
    void clearLeftovers() const {
        const QFileInfo real(real_);
        const QString start = real.fileName() + prefix();
        QDir folder = real.dir();
        const QStringList names =
            folder.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (name.startsWith(start)) folder.remove(name);
        }
    }

    // Lays down the old file's bytes, with the old file's permissions; nothing
    // when it did, else why it could not.
    std::optional<Refusal> write(const QByteArray& bytes, const QFileInfo& old) const {
        const QString folder = QFileInfo(path_).absolutePath();
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return writeFailure(folder, bytes.size());
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            return file.error() == QFileDevice::ResourceError ? Refusal::DiskFull
                                                              : writeFailure(folder, bytes.size());
        }
        if (old.exists() && !file.setPermissions(old.permissions())) return Refusal::Unknown;
        return std::nullopt;
    }

    bool renameIn() {
        renamedIn_ = renameOver(path_, real_);
        return renamedIn_;
    }

  private:
    static QString prefix() { return QStringLiteral(".new-"); }

    QString real_;
    QString path_;
    bool renamedIn_ = false;
};

bool stillReads(QSettings& settings, const SettingsStore::KeyTexts& unchanged) {
    for (const auto& [key, value] : unchanged) {
        if (textOf(settings.value(text(key))) != text(value)) return false;
    }
    return true;
}

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    QSettings settings(storePath(application), QSettings::IniFormat);
    settings.beginGroup(text(section));
    if (!settings.contains(text(key))) return defaultValue;
    return textOf(settings.value(text(key))).toStdString();
}

SettingsStore::WriteResult QtSettingsStore::refuse(Refusal cause) {
    refusal_ = cause;
    return WriteResult::Refused;
}

SettingsStore::WriteResult QtSettingsStore::WriteSettings(const std::string& application,
                                                          const std::string& section,
                                                          const Changes& changes) {
    const QString path = storePath(application);
    if (!makeFolder(QFileInfo(path).absolutePath())) return refuse(Refusal::FolderNotMade);
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMs)) {
        const QFileInfo lockInfo(lockPath);
        if (lockInfo.isSymLink() || (lockInfo.exists() && !lockInfo.isFile())) {
            return refuse(Refusal::NotAFile);
        }
        switch (lock.error()) {
            case QLockFile::LockFailedError:
                return refuse(Refusal::Busy);
            case QLockFile::PermissionError:
                return refuse(Refusal::FolderNotWritable);
            default:
                return refuse(writeFailure(lockInfo.absolutePath(), 0));
        }
    }

    // The file's bytes, empty when there is no file yet.
    const QFileInfo named(path);
    const QString real = realFile(path);
    const QFileInfo old(real);
    QByteArray before;
    if (named.isSymLink() && !old.exists()) return refuse(Refusal::NotAFile);
    if (old.exists()) {
        if (!old.isFile()) return refuse(Refusal::NotAFile);
        if (!old.isWritable()) return refuse(Refusal::FileNotWritable);
        QFile file(real);
        if (!file.open(QIODevice::ReadOnly)) return refuse(Refusal::Unknown);
        before = file.readAll();
    }

    NextFile next(real);
    next.clearLeftovers();
    if (const std::optional<Refusal> failed = next.write(before, old)) return refuse(*failed);
    // The changes are applied by QSettings itself, so the new file is written
    // exactly as QSettings writes the store. It reads the old bytes afresh,
    // never from a memory of the file that another run may have changed since.
    {
        QSettings settings(next.path(), QSettings::IniFormat);
        settings.beginGroup(text(section));
        if (!stillReads(settings, changes.unchanged)) return WriteResult::Overtaken;
        for (const auto& [key, value] : changes.saved) settings.setValue(text(key), text(value));
        for (const std::string& key : changes.removed) settings.remove(text(key));
        settings.sync();
        // A file QSettings cannot make sense of is written over all the same.
        if (settings.status() == QSettings::AccessError) {
            return refuse(writeFailure(old.absolutePath(), before.size() + 4096));
        }
    }
    if (!next.renameIn()) return refuse(writeFailure(old.absolutePath(), 0));
    return WriteResult::Written;
}

std::string QtSettingsStore::Location(const std::string& application) {
    return storePath(application).toStdString();
}

}  // namespace zidolom
