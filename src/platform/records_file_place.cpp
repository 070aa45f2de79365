#include "platform/records_file_place.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtGlobal>

#include "script/quoted_text.h"

namespace zidolom {

namespace {

bool isUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would hold it back, waiting for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() works only once its result is turned into a QString, so without this unused text
    // hasError() would have nothing to tell.
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Why xdgFolder ignores a value that is set; empty when it takes it.
std::string whyIgnored(const QByteArray& value) {
    if (value.isEmpty()) return {};
    if (!value.startsWith('/')) return "is no absolute path";
    if (!isUtf8(value)) return "is not UTF-8";
    return {};
}

}  // namespace

QString xdgFolder(const QByteArray& value, const QString& home, const QString& fallback) {
    // An empty value needs its own test, since whyIgnored gives no reason for one: it falls back
    // without being told.
    if (value.isEmpty() || !whyIgnored(value).empty()) return home + u'/' + fallback;
    return QString::fromUtf8(value);
}

std::vector<std::string> ignoredXdgVariables(const UserFolders& folders) {
    std::vector<std::string> ignored;
    const std::pair<const char*, const QByteArray&> variables[] = {
        {"XDG_CONFIG_HOME", folders.xdgConfigHome},
        {"XDG_DATA_HOME", folders.xdgDataHome},
    };
    for (const auto& [name, value] : variables) {
        const std::string why = whyIgnored(value);
        if (!why.empty()) {
            ignored.push_back("$" + std::string(name) +
                              " is ignored: " + script::quoted(value.toStdString()) + " " + why);
        }
    }
    return ignored;
}

QString keptGamesFolder(StoreSystem system, const QString& application,
                        const UserFolders& folders) {
    if (system != StoreSystem::Xdg) {
        // Qt's folder already carries the application's name as set in QCoreApplication, so
        // neither application nor folders plays a part here.
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/games");
    }
    // cleanPath folds the double slash left by a value that ends in one: "/data/" gives
    // "/data/APPLICATION/games".
    return QDir::cleanPath(
        xdgFolder(folders.xdgDataHome, folders.home, QStringLiteral(".local/share")) + u'/' +
        application + QStringLiteral("/games"));
}

QString checkedGamesFile(StoreSystem system, const QString& application,
                         const UserFolders& folders) {
    const QString name = QStringLiteral("checked-games.json");
    if (system != StoreSystem::Xdg) {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u'/' + name;
    }
    return QDir::cleanPath(xdgFolder(folders.xdgCacheHome, folders.home, QStringLiteral(".cache")) +
                           u'/' + application + u'/' + name);
}

QString recordsFilePath(StoreSystem system, const QString& application,
                        const UserFolders& folders) {
    switch (system) {
        case StoreSystem::Xdg:
            return QDir::cleanPath(
                xdgFolder(folders.xdgConfigHome, folders.home, QStringLiteral(".config")) + u'/' +
                application + QStringLiteral(".conf"));
        case StoreSystem::Windows:
            // cleanPath takes a backslash for a separator only on Windows; replacing them first
            // gives the same path on every build.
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
    folders.xdgConfigHome = qgetenv("XDG_CONFIG_HOME");
    folders.xdgDataHome = qgetenv("XDG_DATA_HOME");
    folders.xdgCacheHome = qgetenv("XDG_CACHE_HOME");
#if defined(Q_OS_WIN)
    folders.appData =
        qEnvironmentVariable("APPDATA", folders.home + QStringLiteral("/AppData/Roaming"));
#endif
    return folders;
}

}  // namespace zidolom
