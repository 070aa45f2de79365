#include "platform/qt_settings_store.h"

#include <QSettings>
#include <QString>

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

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    QSettings settings = openStore(application);
    settings.beginGroup(text(section));
    return settings.value(text(key), text(defaultValue)).toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
    QSettings settings = openStore(application);
    settings.beginGroup(text(section));
    settings.setValue(text(key), text(value));
    settings.sync();
}

}  // namespace zidolom
