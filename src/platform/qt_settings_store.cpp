#include "platform/qt_settings_store.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zidolom {

namespace {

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

// The keys a write touches, as they stood before it.
using KeyValues = std::vector<std::pair<QString, std::optional<QVariant>>>;

KeyValues touchedKeys(const QSettings& settings, const SettingsStore::Changes& changes) {
    KeyValues before;
    auto remember = [&](const QString& key) {
        before.emplace_back(
            key, settings.contains(key) ? std::optional(settings.value(key)) : std::nullopt);
    };
    for (const auto& saved : changes.saved) remember(text(saved.first));
    for (const std::string& removed : changes.removed) remember(text(removed));
    return before;
}

void putBack(QSettings& settings, const KeyValues& before) {
    for (const auto& [key, value] : before) {
        if (value) {
            settings.setValue(key, *value);
        } else {
            settings.remove(key);
        }
    }
}

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    QSettings settings = openStore(application);
    settings.beginGroup(text(section));
    if (!settings.contains(text(key))) return defaultValue;
    return textOf(settings.value(text(key))).toStdString();
}

bool QtSettingsStore::WriteSettings(const std::string& application, const std::string& section,
                                    const Changes& changes) {
    QSettings settings = openStore(application);
    settings.beginGroup(text(section));
    const KeyValues before = touchedKeys(settings, changes);
    for (const auto& [key, value] : changes.saved) settings.setValue(text(key), text(value));
    for (const std::string& key : changes.removed) settings.remove(text(key));
    settings.sync();
    // The status keeps only its first error, and a hand-edited line that is no
    // key already counts as one. A fresh handle on the file tries again
    // whatever is still unwritten and fails exactly when it has not reached the disk.
    if (QSettings(settings.fileName(), QSettings::NativeFormat).status() !=
        QSettings::AccessError) {
        return true;
    }
    // QSettings keeps an unwritten change in a cache that every later handle
    // in this run reads: put back what the disk still holds.
    putBack(settings, before);
    return false;
}

std::string QtSettingsStore::Location(const std::string& application) {
    return openStore(application).fileName().toStdString();
}

}  // namespace zidolom
