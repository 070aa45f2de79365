#pragma once

#include <QString>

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

// The folders of the user the store's place is taken from.
struct UserFolders {
    // The home folder.
    QString home;
    // $XDG_CONFIG_HOME as set, empty when unset.
    QString xdgConfigHome;
    // Windows' per-user configuration folder, %APPDATA%.
    QString appData;
};

// The records file of an application, an absolute path:
// - XDG: `$XDG_CONFIG_HOME/APPLICATION.conf` (a relative $XDG_CONFIG_HOME is
//   taken under the home folder), else `~/.config/APPLICATION.conf`: the very
//   file Qt's own settings store has always used there;
// - Windows: `%APPDATA%/APPLICATION.ini`;
// - macOS: `~/Library/Preferences/APPLICATION.ini`.
QString recordsFilePath(StoreSystem system, const QString& application, const UserFolders& folders);

// The system this build runs on, and its user's folders.
StoreSystem thisStoreSystem();
UserFolders thisUsersFolders();

}  // namespace zidolom
