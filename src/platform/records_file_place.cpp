#include "platform/records_file_place.h"

#include <QDir>
#include <QtGlobal>

namespace zidolom {

namespace {

QString xdgConfigFolder(const UserFolders& folders) {
    if (folders.xdgConfigHome.isEmpty()) return folders.home + QStringLiteral("/.config");
    if (folders.xdgConfigHome.startsWith(u'/')) return folders.xdgConfigHome;
    return folders.home + u'/' + folders.xdgConfigHome;
}

}  // namespace

QString recordsFilePath(StoreSystem system, const QString& application,
                        const UserFolders& folders) {
    switch (system) {
        case StoreSystem::Xdg:
            return QDir::cleanPath(xdgConfigFolder(folders) + u'/' + application +
                                   QStringLiteral(".conf"));
        case StoreSystem::Windows:
            return QDir::cleanPath(QString(folders.appData).replace(u'\\', u'/') + u'/' +
                                   application + QStringLiteral(".ini"));
        case StoreSystem::MacOs:
            return QDir::cleanPath(folders.home + QStringLiteral("/Library/Preferences/") +
                                   application + QStringLiteral(".ini"));
    }
    return {};
}

StoreSystem thisStoreSystem() {
#if defined(Q_OS_WIN)
    return StoreSystem::Windows;
#elif defined(Q_OS_DARWIN)
    return StoreSystem::MacOs;
#else
    return StoreSystem::Xdg;
#endif
}

UserFolders thisUsersFolders() {
    UserFolders folders;
    folders.home = QDir::homePath();
    folders.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
#if defined(Q_OS_WIN)
    folders.appData =
        qEnvironmentVariable("APPDATA", folders.home + QStringLiteral("/AppData/Roaming"));
#endif
    return folders;
}

}  // namespace zidolom
