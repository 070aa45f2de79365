#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zidolom {

// Which file holds the records store on each operating system. Every system
// keeps it as a text file in the INI format QSettings writes; none uses the
// registry or the system's preference cache.
enum class StoreSystem {
    // Linux and every other system that follows the XDG folders.
    Xdg,
    Windows,
    MacOs,
};

// The folders of the user the store's and the kept games' places are taken from.
struct UserFolders {
    // The home folder.
    QString home;
    // $XDG_CONFIG_HOME's and $XDG_DATA_HOME's bytes as set, empty when unset.
    QByteArray xdgConfigHome;
    QByteArray xdgDataHome;
    // Windows' per-user configuration folder, %APPDATA%.
    QString appData;
    // $XDG_CACHE_HOME's bytes as set, empty when unset.
    QByteArray xdgCacheHome;
};

// An XDG base folder, from its variable's bytes: the value when it is an
// absolute path in UTF-8, else the home folder's `fallback` (.config,
// .local/share). The XDG Base Directory rules say to ignore a relative path,
// which would name another folder from every working folder; a value that is
// no UTF-8 no Qt file name can hold, so the files would land in another,
// mangled folder.
QString xdgFolder(const QByteArray& value, const QString& home, const QString& fallback);
// The XDG folders' variables that xdgFolder ignores, each told as
// "$NAME is ignored: 'VALUE' is …", its bytes as they stand.
std::vector<std::string> ignoredXdgVariables(const UserFolders& folders);

// The records file of an application, an absolute path:
// - XDG: `$XDG_CONFIG_HOME/APPLICATION.conf` (as xdgFolder takes it), else
//   `~/.config/APPLICATION.conf`: the very file Qt's own settings store has
//   always used there;
// - Windows: `%APPDATA%/APPLICATION.ini`;
// - macOS: `~/Library/Preferences/APPLICATION.ini`.
QString recordsFilePath(StoreSystem system, const QString& application, const UserFolders& folders);

// The system this build runs on, and its user's folders.
StoreSystem thisStoreSystem();
UserFolders thisUsersFolders();

// The folder the game keeps its games in, under the per-user data folder:
// on XDG systems `$XDG_DATA_HOME/APPLICATION/games` (as xdgFolder takes it),
// else `~/.local/share/APPLICATION/games`; elsewhere under the folder Qt names
// for the application's data.
QString keptGamesFolder(StoreSystem system, const QString& application, const UserFolders& folders);

// The file that remembers how the kept games replayed, under the per-user
// cache folder: on XDG systems `$XDG_CACHE_HOME/APPLICATION/checked-games.json`
// (as xdgFolder takes it), else `~/.cache/APPLICATION/checked-games.json`;
// elsewhere in the folder Qt names for the application's cache.
QString checkedGamesFile(StoreSystem system, const QString& application,
                         const UserFolders& folders);

}  // namespace zidolom
