#include "platform/qt_settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace zidolom {

namespace {

// How long a write waits for another run to finish its own: far longer than
// a write takes, short enough that the game never seems to stop.
constexpr int kLockWaitMs = 300;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The store's address: the native format, the user's scope, the application
// as the organisation (no application of its own, so one file per application).
QSettings openStore(const std::string& application) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, text(application));
}

// A hand-edited value with an unquoted comma reads as a list in the file's
// format; its text is the list as the format writes it, items joined by ", ".
QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    return value.toString();
}

// The file's bytes, empty when there is no file yet; nothing when it is there
// but cannot be read or written.
std::optional<QByteArray> currentBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return QByteArray();
    QFile file(path);
    if (info.isDir() || !info.isWritable() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool writeBytes(QFileDevice& file, const QByteArray& bytes) {
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The changes applied to a copy of the file's bytes by QSettings itself, in a
// scratch file of its own, so the result is written exactly as QSettings
// writes the store. The copy is read afresh, never from QSettings' memory of
// the real file, which another run may have changed meanwhile.
class ScratchCopy {
  public:
    explicit ScratchCopy(const QByteArray& bytes) : path_(folder_.filePath("store.conf")) {
        QFile file(path_);
        ready_ = folder_.isValid() && writeBytes(file, bytes);
    }

    bool ready() const { return ready_; }

    bool stillReads(const QString& section, const SettingsStore::KeyTexts& unchanged) const {
        QSettings settings(path_, QSettings::NativeFormat);
        settings.beginGroup(section);
        for (const auto& [key, value] : unchanged) {
            if (textOf(settings.value(text(key))) != text(value)) return false;
        }
        return true;
    }

    std::optional<QByteArray> changed(const QString& section,
                                      const SettingsStore::Changes& changes) const {
        {
            QSettings settings(path_, QSettings::NativeFormat);
            settings.beginGroup(section);
            for (const auto& [key, value] : changes.saved)
                settings.setValue(text(key), text(value));
            for (const std::string& key : changes.removed) settings.remove(text(key));
            settings.sync();
            if (settings.status() == QSettings::AccessError) return std::nullopt;
        }
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

  private:
    QTemporaryDir folder_;
    QString path_;
    bool ready_ = false;
};

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    QSettings settings = openStore(application);
    settings.beginGroup(text(section));
    if (!settings.contains(text(key))) return defaultValue;
    return textOf(settings.value(text(key))).toStdString();
}

SettingsStore::WriteResult QtSettingsStore::WriteSettings(const std::string& application,
                                                          const std::string& section,
                                                          const Changes& changes) {
    const QString path = text(Location(application));
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return WriteResult::Refused;
    const std::optional<QByteArray> before = currentBytes(path);
    if (!before) return WriteResult::Refused;
    const ScratchCopy scratch(*before);
    if (!scratch.ready()) return WriteResult::Refused;
    if (!scratch.stillReads(text(section), changes.unchanged)) return WriteResult::Overtaken;
    const std::optional<QByteArray> after = scratch.changed(text(section), changes);
    // The new file replaces the old whole, so a run stopped part-way leaves the old one.
    QSaveFile file(path);
    if (!after || !writeBytes(file, *after) || !file.commit()) return WriteResult::Refused;
    return WriteResult::Written;
}

std::string QtSettingsStore::Location(const std::string& application) {
    return openStore(application).fileName().toStdString();
}

}  // namespace zidolom
